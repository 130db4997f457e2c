// The game's fixed tables as constant data: the pool size table, the word
// lists, the drill lines and the finger guide lines. Words and lines are
// kept character for character, duplicates included, because the races and
// the opening exercises draw from them exactly as they stand.
#include "game/tables.h"

#include <array>

#include "game/text_table.h"

namespace game {

namespace {

// N(level): how many characters of the letter pool each level practises.
// Level 16 stops at 69, so the pool's last character, "&", lies outside
// every level's share although level 16's words and lines use it.
constexpr std::array<int, level_count> pool_size_table = {8,  10, 12, 14, 16, 18, 20, 22,
                                                          24, 26, 28, 31, 35, 39, 41, 69};

// Each level's 40 words, in word-number order.
constexpr std::array<std::array<std::string_view, words_per_level>, level_count> word_lists = {{
    // Level 1.
    {"sad",    "fad",    "dad",   "lad",  "fall",  "lass",  "skald",  "flask", "salad",   "add",
     "alas",   "ask",    "sad;",  "fad;", "dad;",  "lad;",  "fall;",  "lass;", "skald;",  "flask;",
     "salad;", "add;",   "alas;", "ask;", "fads",  "dads",  "lads",   "falls", "skalds",  "skalds",
     "flasks", "salads", "adds",  "asks", "fads;", "dads;", "falls;", "adds;", "skalds;", "lads;"},
    // Level 2.
    {"hall", "gall",  "gad",   "had",   "lag",  "sag",   "gas",   "glad",   "add;", "flag",
     "has",  "glass", "half",  "ha",    "gaff", "gag",   "gal",   "gala",   "hadj", "hag",
     "sags", "halls", "galls", "lags",  "jag",  "hall;", "gall;", "gad;",   "had;", "lag;",
     "sag;", "gas;",  "glad;", "flag;", "ha;",  "gal;",  "jag;",  "glass;", "slag", "half;"},
    // Level 3.
    {"sage", "lid",  "hid",  "did",   "kid",  "kiss", "feel", "head", "led",   "keel",
     "leak", "fed",  "deal", "kill",  "gill", "jail", "jade", "desk", "disk",  "fade",
     "hiss", "lake", "like", "fake",  "gale", "file", "fail", "silk", "slide", "died",
     "seed", "said", "life", "gaffe", "lies", "dies", "fill", "dial", "sigh",  "high"},
    // Level 4.
    {"load",  "wake", "wail", "wide", "load", "wish", "walk", "woes", "wage", "low",
     "soil",  "log",  "logo", "fog",  "hogs", "dog;", "wash", "law",  "saw",  "good",
     "food",  "wool", "jaw",  "week", "weak", "woke", "fool", "owl",  "of",   "off;",
     "folds", "how",  "wads", "dew;", "sold", "fold", "will", "few",  "gold", "old"},
    // Level 5.
    {"lug",   "drug", "hug",  "war",  "ward", "jerk", "heard", "hair", "rug",  "girl",
     "floor", "hear", "huge", "rile", "rare", "glue", "hard",  "jar",  "hurl", "fur",
     "fair",  "flue", "herd", "huff", "far",  "frog", "leer",  "deer", "dark", "work",
     "dusk",  "slug", "heir", "fear", "rag",  "rage", "sear",  "lurk", "lark", "fowl"},
    // Level 6.
    {"rust",  "trust", "trips", "true", "tug;", "wrist", "wrest", "star",  "start", "stare",
     "stage", "yard",  "tart",  "haft", "tied", "tale",  "yes",   "tests", "tray",  "tight",
     "taste", "lay",   "say",   "wet",  "gray", "yet",   "sat",   "site",  "get",   "fit",
     "west",  "wait",  "wilt",  "lest", "silt", "jot",   "stag",  "ate",   "task",  "fist"},
    // Level 7.
    {"step",  "stoop", "rip;", "pear",  "raps", "rest",  "quip", "pile", "pat;",  "quit",
     "pique", "pow",   "past", "tape",  "tap",  "quilt", "poke", "prow", "perky", "pray",
     "prey",  "pail",  "pool", "pull",  "pup",  "rope",  "soap", "pope", "drop",  "droop",
     "plays", "quiet", "wrap", "quill", "trip", "tip",   "trap", "hope", "pry",   "toque"},
    // Level 8.
    {"hand", "won",   "vat",   "save", "vase", "net",  "vet",  "very", "vest", "vent",
     "join", "evade", "twin",  "have", "on",   "an",   "end;", "now;", "vile", "rave",
     "in;",  "under", "never", "vine", "live", "vary", "pave", "evil", "tans", "ten",
     "ton",  "van",   "nave",  "nail", "one",  "vain", "nary", "nine", "nap",  "mine"},
    // Level 9.
    {"habit", "gab",   "man",   "burn", "mice", "tub", "miff", "ban",  "rub",  "mint",
     "tab",   "table", "ebony", "flub", "time", "dab", "me",   "men",  "jobs", "team",
     "labs",  "met",   "some",  "beam", "cab",  "bet", "lobs", "more", "most", "bow",
     "bad",   "buy",   "lad",   "boy",  "body", "be",  "best", "bar",  "balm", "mere"},
    // Level 10.
    {"call",  "lace", "spice,", "etch,", "fetch", "latch", "batch", "match", "vice", "lack",
     "crack", "rack", "track",  "tack",  "hack",  "claw",  "ice,",  "mace",  "tuck", "ouch",
     "luck",  "nice", "pace",   "tow",   "clad,", "pack",  "lice",  "cad",   "each", "peck",
     "cut",   "cat,", "back",   "cur",   "rice",  "car",   "cup",   "race",  "cap",  "crow"},
    // Level 11.
    {"glaze", "zip",   "zap.",  "gaze/", "azure", "gazed", "gaze.", "doze.", "dozed", "ax.",
     "plaza", "daze.", "crazy", "exit",  "oxen",  "haze",  "maze",  "sazy",  "laze.", "lax",
     "axis",  "axes.", "axle.", "lax.",  "zest",  "xi",    "azo",   "az",    "azan",  "flex",
     "flax",  "exalt", "exult", "flux",  "raze",  "fox",   "foxy",  "foxes", "expel", "extol"},
    // Level 12.
    {"when?",   "why?",  "how?",    "where?", "who?",   "what?",  "you?",  "me?",
     "really?", "quit?", "end?",    "see?",   "run?",   "walk?",  "talk?", "laugh?",
     "smile?",  "cry?",  "tell?",   "move?",  "slide?", "drink?", "eat?",  "slip?",
     "wave?",   "read?", "silent?", "on?",    "off?",   "tan?",   "bell?", "shrill?",
     "will?",   "won?",  "us?",     "them?",  "even?",  "yet?",   "new?",  "old?"},
    // Level 13.
    {"1290",  "19",    "21",    "92",    "90",    "91",    "99",    "12",    "10",    "11",
     "291",   "1921",  "1092",  "1.909", "2.021", "9.02",  "21.9",  "90.21", "29.01", "29.02",
     "29.09", "19.01", "19.02", "19.09", "19.00", "20.00", "20.01", "20.02", "20.09", "21.11",
     "21.12", "21.19", "21.10", "91.90", "92.10", "12.2",  "29.0",  "29.1",  "12.11", "12.12"},
    // Level 14.
    {"34",    "78",    "37",    "48",    "84",    "24.87", "19.48", "49.01", "73.92", "28.74",
     "09.28", "34.93", "40.93", "41.94", "48.97", "92.31", "90.43", "12.34", "12.47", "14.28",
     "18.47", "19.48", "38.97", "38.91", "49.02", "98.74", "92.74", "94.01", "29.04", "34.92",
     "43.98", "73.49", "901.2", "93.20", "29.0",  "47.04", "0.047", "1.349", "98.47", "39.28"},
    // Level 15.
    {"5.6",   "6.4",   "45",    "49.0",  "49.2",  "50.01", "5.2", "5.3",   "51.92", "51.93",
     "94",    "510",   "531",   "591",   "420",   "59",    "56",  "57",    "58",    "59.01",
     "60.01", "60.02", "60.03", "61.20", "62.34", "25.10", "35",  "41",    "51",    "5.1",
     "95",    "56",    "65",    "86",    "62",    "16",    "69",  "60.02", "95.14", "15.93"},
    // Level 16.
    {"Dad",   "#71",   "Fred", "$4.39", "Mary",  "Sally", "Tim",    "One",    "When?", "Why?",
     "Zest.", "Test?", "Sam",  "We",    "New",   "Wave",  "Wary",   "Few",    "Some",  "Were",
     "Where", "When",  "&91",  "$29?",  "Pen?",  "Final", "Type?",  "Quarry", "Pit",   "Sweat",
     "Time?", "$9.34", "#67",  "&82",   "$0.38", "#29",   "$91.45", "#25",    "$6.31", "$1.23"},
}};

// Each level's 4 drill lines, the texts of its opening exercises.
constexpr std::array<std::array<std::string_view, drill_lines_per_level>, level_count> drill_lines =
    {{
        // Level 1.
        {"aaa sss ddd fff jjj kkk lll ;;;", "asa sds dfd fjf jkj klk l;l ;a;",
         "asd sdf dfj fjk jkl kl; l;a ;as", "adj sfk djl fk; jla k;s lad ;sf"},
        // Level 2.
        {"fff fgf ggg fgf ggg fff ggg fgf ggg fgf fff ggg",
         "jjj jhj hhh jjj jhj hhh jjj jhj hhh jhj jjj hhh jhj hhh jhj",
         "fgf lag lag fgf jag jag fgf sag fgf sag gad", "jhj ha; jhj aha had has gah"},
        // Level 3.
        {"kkk kik iii kkk kik iii kkk kik iii kik iki kik",
         "ddd ded eee ddd ded eee ddd ded eee ded ede ded",
         "kik dig kik dig fig jig lid kik kis lik dik jik kik",
         "ded sea ded elk elf ded fel gel sel lea"},
        // Level 4.
        {"lll lol ooo lll lol lol ooo lll ooo lol lol",
         "sss sws www sss sws www sss sws www sws sow saw wad",
         "oar lol oar fog lol hog log sog old old lol",
         "sws who sow sws dow was who was sws sow saw sws sow"},
        // Level 5.
        {"fff frf rrr fff rrr frf rrr fff frf fff frf",
         "jjj juj uuu juj jjj uuu jjj juj jjj uuu juj jjj uuu juj",
         "red rug red rug jar far rag rug hug frf rag frf",
         "jug dug hug ugh juj lug rug juj dug juj ugh juj"},
        // Level 6.
        {"fff ftf ttt fff ftf ftf fff ttt ftf",
         "jjj jyj yyy jyj jjj yyy jjj jyj yyy jyj jjj jyj yyy jyj yyy jjj jyj",
         "fat fit sat hat tag ftf fit ftf sat ftf",
         "yet jyj ftf jet say day jyj hay jay jyj day fit jyj say jyj"},
        // Level 7.
        {"aaa aqa qqq aaa aqa aaa qqq aqa aaa aqa",
         ";;; ;p; ppp ;p; ;;; ppp ;p; ;;; ppp ;p; ;;; ;p;",
         "aqa que p;p pea que qua pie sap ;p; aqa",
         "peg que lap hap hip gap qua qui pie pot pet pew qui aqa ;p;"},
        // Level 8.
        {"fff fvf vvv fvf fff vvv fvf fff vvv",
         "jjj jnj nnn jnj jjj nnn jnj jjj nnn jnj nnn jjj jnj",
         "fvf vet vat jnj van kin pin jnj fvf",
         "fvf have jnj hand sand save rave fvf jnj vent sent very jnj fvf"},
        // Level 9.
        {"jjj jmj mmm jjj jmj mmm jjj jmj mmm jmj",
         "fff fbf bbb fbf fff fbf bbb fff fbf bbb fbf fff bbb fbf",
         "jmj jam fbf fib bam maybe baste mat might",
         "jmj fbf quibble middle mime mere mast best maybe fbf jmj"},
        // Level 10.
        {"ddd dcd ccc dcd ddd dcd ccc dcd ccc dcd",
         "kkk k,k ,,, k,k kkk k,k ,,, kkk k,k ,,, kkk k,k",
         "dcd k,k deck cad, lack, cast, lace, k,k dcd",
         "sack, rack, pocket, race, climb, scarce, dcd k,k"},
        // Level 11.
        {"sss sxs xxx sxs lll l.l ... l.l", "aaa aza zzz aza ;;; ;/; /// ;/;",
         "sxs xylophone sax aza zest l.l hazy. l.l",
         ";/; either/or end. ax/axe size. extra/ quiz."},
        // Level 12.
        {";;; ;?; ??? ;;; ;?; ??? ;?; ?;? ;?;", ";?; ??? a?a b?b c?c d?d e?e ;?;",
         ";?; who? why? how? when? where? ;?;",
         ";?; where? when? why? with whom? with what? really? who? ;?;"},
        // Level 13.
        {"aaa a1a 111 a1a ;;; ;0; 000 ;0; a1a ;0;",
         "sss s2s 222 sss s2s lll l9l 999 l9l a1a s2s l9l ;0;",
         "a1a s2s l9l ;0; 129 290 920 999 222",
         "12.90 29.01 as12 l;90 2.90 0.21 9.01 9.99 l9l ;0; a1a s2s"},
        // Level 14.
        {"ddd d3d 333 d3d fff f4f 444 f4f", "jjj j7j 777 j7j kkk k8k 888 k8k",
         "d3d f4f j7j k8k 34.78 3.12 4.79 3489",
         "34 69 94 71 02 28 84 84.49 37.07 d3d f4f j7j k8k"},
        // Level 15.
        {"fff f5f 555 f5f jjj j6j 666 j6j", "f5f j6j 56 65 65.5 55.6 6.56 565 656 f5f j6j",
         "f5f j6j 567 5f2 5.32 3.56 6.95 9.61", "f5f j6j 59.02 29.10 39.50 65.01 23.78 f5f j6j"},
        // Level 16.
        {"ddd d#d ### d#d fff f$f $$$ f$f aaa aLa LLL aLa aaa aUa aaa aIa aOa aPa aNa aMa",
         ";;; ;A; ;B; ;S; ;C; ;D; ;F; ;R; ;E; ;W; ;Q; jjj j&j &&& j&j fff f$f d#d",
         "fff f$f $39 $23.19 $8.23 d#d aKa ;S; Sweet Car Dart Wart Heart aHa",
         ";W; Work Sort Port York Los West Quest Mart Very, Merry. End jjj j&j &23"},
    }};

// The finger guide lines of each level; level 1 has none.
constexpr std::array<FingerGuide, level_count> finger_guides = {{
    // Level 1.
    {"", ""},
    // Level 2.
    {"Always type g with your f-finger and h with your j-finger.", ""},
    // Level 3.
    {"Always type e with your d-finger and i with your k-finger.", ""},
    // Level 4.
    {"Always type w with your s-finger and o with your l-finger.", ""},
    // Level 5.
    {"Always type r with your f-finger and u with your j-finger.", ""},
    // Level 6.
    {"Always type t with your f-finger and y with your j-finger.", ""},
    // Level 7.
    {"Always type q with your a-finger and p with your ;-finger.", ""},
    // Level 8.
    {"Always type v with your f-finger and n with your j-finger.", ""},
    // Level 9.
    {"Always type b with your f-finger and m with your j-finger.", ""},
    // Level 10.
    {"Always type c with your d-finger and , with your k-finger.", ""},
    // Level 11.
    {"Always type x with your s-finger, . with your l-finger, z with",
     "your a-finger and / with your ;-finger."},
    // Level 12.
    {"Always type ? with your a-finger on shift and your ;-finger on the ? key.", ""},
    // Level 13.
    {"Always type 1 with your a-finger, 2 with your s-finger,",
     "9 with your L-finger and zero with your ;-finger."},
    // Level 14.
    {"Always type 3 with your d-finger, 4 with your f-finger,",
     "7 with your j-finger, and 8 with your k-finger."},
    // Level 15.
    {"Always type 5 with your f-finger, and 6 with your j-finger.", ""},
    // Level 16.
    {"Always type # with your ;-finger on shift and your d-finger on #, $ with your",
     ";-finger on shift and your f-finger on $, & with your a- and j-fingers."},
}};

// Being constexpr, the table is built from word_lists during compilation, so it does no work at
// start-up and can be read even while other static objects are being initialised. The third
// template argument is computed from the same lists, so changing a word needs no size adjusted by
// hand; the lists named there and in the initialiser must stay the same. A row of word_lists with
// more than words_per_level entries does not compile, but std::array accepts a shorter one and
// fills its end with empty texts, so count a row again after editing it.
constexpr TextTable<level_count, words_per_level, characters_in(word_lists)> word_table{word_lists};
// A separate instantiation from word_table, with its own second dimension: 4 lines a level against
// 40 words. An item number that suits one table may therefore be out of range in the other; number
// 5 is a word of a level but no drill line. The third argument again follows from the texts
// themselves, so a drill line can grow or shrink without another edit here.
constexpr TextTable<level_count, drill_lines_per_level, characters_in(drill_lines)> drill_table{
    drill_lines};

// Levels and item numbers count from 1; a number outside the tables is a
// fault of the caller, which at() reports instead of reading past the end.
std::size_t level_place(int level) {
    // The subtraction is done in int and the result converted afterwards, so level 1 gives place 0
    // and level 16 gives place 15. Level 0 gives -1, which converts to the largest std::size_t,
    // and level 17 gives 16, one past the last row; a single upper-bound test in at() thus catches
    // levels that are too low as well as too high. Nothing is checked here, so the result belongs
    // in at() and not in an unchecked operator[].
    return static_cast<std::size_t>(level - 1);
}

}  // namespace

// The pool size belongs to one level and has to be fetched again whenever the level changes.
// advance_offer raises state.level first and then stores this result in state.pool_size; in the
// other order the new level would run with the old share, for example 31 characters on level 13
// instead of 35. The offer is made only below level_count, so the raised level is still in the
// table. Level 1 gives 8, the value GameState starts with, and the two must be kept in step.
int pool_size_for(int level) {
    // A lookup rather than a formula, because the steps are uneven: the share grows by 2 a level
    // up to 28 on level 11, then by 3, 4, 4, 2 and finally 28. A level outside 1 to 16 makes
    // std::array's at() throw std::out_of_range.
    return pool_size_table.at(level_place(level));
}

// Valid numbers run from 1 to words_per_level. Different numbers do not promise different words:
// on level 1 both 29 and 30 give "skalds", and on level 4 both 1 and 5 give "load", so a caller
// that wants no repeats has to compare the texts and not the numbers. The text comes back as the
// table spells it, with any punctuation such as the semicolon of "sad;" being part of the word.
// The view owns no characters, so a caller that alters the text needs its own copy.
std::string_view word(int level, int number) {
    // The level picks the row and the number the place within it, each lowered by one: word(3, 12)
    // reads row 2, place 11, and gives "fed". Both parameters are int, so swapped arguments
    // compile and may even stay in range; word(12, 3) quietly gives "how?". A number of 0 wraps to
    // a huge place, as a level of 0 does.
    return word_table.at(level_place(level), static_cast<std::size_t>(number - 1));
}

// Numbers run from 1 to 4. A skill level's first_drill_line can serve as the starting number: 1
// for beginning, 3 for intermediate. For advanced it is 0, which means no exercises and is no
// valid number here, so has_exercises has to be asked first. Lines differ in length even within a
// level: on level 2 the first has 47 characters and the second 59, so a caller must take the
// length from the returned view.
std::string_view drill_line(int level, int number) {
    // The same lowering by one on both arguments: drill_line(13, 3) reads row 12, place 2, the
    // line that begins "a1a s2s l9l ;0; 129".
    return drill_table.at(level_place(level), static_cast<std::size_t>(number - 1));
}

// The guide is a pair of screen lines, and on some levels one sentence runs across both: on level
// 11 the first ends in "z with" and the second goes on "your a-finger", so they have to be shown
// together and in order. Neither skill level nor keyboard layout is a parameter. Whether the page
// is shown at all is decided by the finger_guide_page of the skill row, and the letters named are
// those of the table, so fitting them to another layout is left to the caller.
FingerGuide finger_guide(int level) {
    // The result is returned by value, so the caller holds its own FingerGuide and cannot change
    // the table through it. The level is checked by std::array's at(), as for the pool sizes.
    return finger_guides.at(level_place(level));
}

}  // namespace game
