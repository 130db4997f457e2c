// The word lists and drill lines of quilldrift's levels on the layouts other
// than the US one. Made by scripts/make-layout-words, which says how the words
// are chosen; make them again with it rather than editing them here.
//
// The words are taken from SCOWL (Spell Checker Oriented Word Lists), by way of
// Debian's wamerican and wamerican-small, Copyright 2000-2011 by Kevin Atkinson
// and the authors it names, under this permission notice:
//
//   Permission to use, copy, modify, distribute and sell these word lists, the
//   associated scripts, the output created from the scripts, and its
//   documentation for any purpose is hereby granted without fee, provided that
//   the above copyright notice appears in all copies and that both that
//   copyright notice and this permission notice appear in supporting
//   documentation. Kevin Atkinson makes no representations about the
//   suitability of this array for any purpose. It is provided "as is" without
//   express or implied warranty.
//
// Levels 13 to 15 keep the game's own numbers: their new keys are digits,
// which no English word holds.
#include "game/layout_words.h"

#include <array>
#include <cstddef>
#include <stdexcept>

#include "game/text_table.h"

namespace game {

namespace {

// The tables of one layout as they are written here; the program keeps
// them packed (game/text_table.h).
struct LayoutLevelTexts {
    // Ties the tables to their layout. The search in row_of goes by this value and not by a fixed
    // position, so the entries of level_texts may stand in any order, but a layout must not have
    // two of them: the first match wins and the second would never be read. The US layout has no
    // entry, because layout_word and layout_drill_line answer for it from the game's own tables
    // before they turn to these.
    keyboard::Layout layout;
    // Each level's 40 words, then its 4 drill lines, level 1 first.
    TextRows<level_count, words_per_level> word_lists;
    // A member of its own because the rows are of another width: 4 columns here against 40 in
    // word_lists. Both members have one row for each level, and row n of either belongs to level n
    // + 1, which lets a single row number serve words and drill lines alike. In Dvorak's entry,
    // row 1 is level 2: its words begin with "den" and its first drill line begins with "uuu uiu
    // iii".
    TextRows<level_count, drill_lines_per_level> drill_lines;
};

// clang-format off
constexpr std::array<LayoutLevelTexts, 4> level_texts = {{
    // dvorak
    {keyboard::Layout::dvorak,
     {{
      // Level 1.
      {"huh", "out", "hat", "hut", "tan", "ash", "nut", "use", "too", "see", "hash", "none",
       "hone", "tout", "shun", "sent", "tote", "soon", "hoot", "thee", "heat", "auto", "oath",
       "teen", "teeth", "stout", "toast", "shout", "tenth", "asset", "sheen", "stone", "tease",
       "south", "sense", "snout", "heath", "eaten", "atone", "tenet"},
      // Level 2.
      {"den", "doe", "din", "tin", "dot", "end", "add", "sod", "due", "and", "into", "idea",
       "this", "dose", "diet", "soda", "thin", "sine", "stud", "done", "unit", "suit", "sinus",
       "satin", "stood", "ahead", "outdo", "sedan", "hoist", "taint", "snide", "staid", "audit",
       "stain", "unite", "douse", "stint", "issue", "donut", "noise"},
      // Level 3.
      {"ache", "sect", "nice", "coo.", "sun.", "hut.", "inch", "sue.", "cane", "cite", "cute",
       "chat", "duo.", "dice", "chic", "and.", "cast", "diet.", "noon.", "enact", "toot.",
       "chain", "coach", "chose", "chest", "cede.", "ounce", "ditch", "niche", "tint.", "dent.",
       "ocean", "than.", "sense.", "cheat.", "these.", "sound.", "disco.", "atone.", "satin."},
      // Level 4.
      {"red", "air", "rut", "aid,", "tore", "out,", "hart", "nun,", "rose", "hard", "dire",
       "heir", "ear,", "rout", "corn", "redo", "hire", "dross", "shorn", "hero,", "ratio",
       "tote,", "torch", "dish,", "odor,", "enter", "sent,", "cash,", "shirt", "dour,", "adorn",
       "hint,", "hear,", "aorta,", "scare,", "tread,", "risen,", "snide,", "tenth,", "horse,"},
      // Level 5.
      {"peg", "top", "pig", "cup", "sap", "nip", "dog", "rage", "gate", "sing", "gent", "opus",
       "coup", "pang", "chap", "ripe", "tang", "pest", "pint", "pace", "steep", "tripe", "spurt",
       "punch", "hinge", "grass", "sharp", "grant", "ghost", "tough", "dodge", "stoop", "reign",
       "genus", "photo", "ought", "guise", "apron", "rigor", "neigh"},
      // Level 6.
      {"yap", "fat", "cry", "nay", "aye", "fad", "yen", "roof", "yarn", "cuff", "hoof", "frog",
       "duty", "spry", "fort", "fond", "year", "find", "yard", "deft", "fair", "puff", "fist",
       "ditty", "piety", "ruddy", "scuff", "gaudy", "farce", "froth", "frond", "agony", "nasty",
       "graft", "candy", "front", "crony", "cynic", "story", "chafe"},
      // Level 7.
      {"lag", "haul", "held", "sill", "he's", "it's", "rail", "it'd", "flag", "he'd", "can't",
       "isn't", "don't", "apply", "godly", "agile", "uncle", "gloss", "clash", "let's", "yodel",
       "she's", "nylon", "eagle", "sloth", "dealt", "you'd", "enrol", "colic", "he'll", "lingo",
       "didn't", "you're", "aren't", "here's", "that's", "they're", "doesn't", "there's",
       "couldn't"},
      // Level 8.
      {"bug", "bag", "bun", "ark", "bus", "boon", "knit", "leak", "both", "neck", "oboe", "kick",
       "bulb", "pack", "grab", "bile", "hock", "bask", "okra", "knot", "akin", "lake", "creek",
       "shack", "abbot", "sleek", "arbor", "baste", "stink", "block", "cabin", "stock", "brisk",
       "birth", "burly", "burst", "bless", "chick", "blunt", "rebel"},
      // Level 9.
      {"fox", "mix", "box", "fix", "axe", "six", "hoax", "mare", "exit", "mutt", "slim", "exam",
       "mart", "oxen", "axis", "flex", "farm", "crux", "mast", "axle", "proxy", "smile", "affix",
       "humor", "modal", "smith", "image", "human", "amble", "pixie", "mimic", "exact", "smell",
       "enemy", "extol", "munch", "axiom", "steam", "macho", "madly"},
      // Level 10.
      {"sew", "jar", "jam", "jot", "jet", "low", "wig", "jog", "went", "jibe", "jump", "wage",
       "thaw", "junk", "sway", "ajar", "wisp", "jeer", "jack", "weld", "jade", "jury", "whom",
       "lawn", "jail", "wren", "jell", "jolt", "gawk", "jiffy", "tawny", "twine", "awoke",
       "wrist", "wharf", "eject", "joint", "askew", "juicy", "white"},
      // Level 11.
      {"eve", "vat", "have", "quip", "oval", "navy", "nova", "vest", "volt", "quit", "five",
       "eave", "void", "quack", "river", "quite", "halve", "quota", "qualm", "duvet", "squad",
       "drove", "quark", "quart", "query", "quest", "equal", "quill", "equip", "verse", "quail",
       "carve", "queue", "larva", "squid", "quake", "stave", "pique", "valid", "quash"},
      // Level 12.
      {"Zoo", "Zip", "Zeal", "Zoom", "fen;", "Zest", "haze", "Zany", "zero", "Zinc", "tzar",
       "czar", "hazy", "cozy", "Zone", "Zeta", "caw;", "huff;", "plaza", "club;", "dizzy",
       "crazy", "curt;", "Zebra", "topaz", "graze", "maize", "hazel", "mall;", "oasis;", "graft;",
       "chimp;", "shear;", "trite;", "calve;", "sunup;", "Zodiac", "Zigzag", "apron;", "Zanier"},
      // Level 13.
      {"1290", "19", "21", "92", "90", "91", "99", "12", "10", "11", "291", "1921", "1092",
       "1.909", "2.021", "9.02", "21.9", "90.21", "29.01", "29.02", "29.09", "19.01", "19.02",
       "19.09", "19.00", "20.00", "20.01", "20.02", "20.09", "21.11", "21.12", "21.19", "21.10",
       "91.90", "92.10", "12.2", "29.0", "29.1", "12.11", "12.12"},
      // Level 14.
      {"34", "78", "37", "48", "84", "24.87", "19.48", "49.01", "73.92", "28.74", "09.28",
       "34.93", "40.93", "41.94", "48.97", "92.31", "90.43", "12.34", "12.47", "14.28", "18.47",
       "19.48", "38.97", "38.91", "49.02", "98.74", "92.74", "94.01", "29.04", "34.92", "43.98",
       "73.49", "901.2", "93.20", "29.0", "47.04", "0.047", "1.349", "98.47", "39.28"},
      // Level 15.
      {"5.6", "6.4", "45", "49.0", "49.2", "50.01", "5.2", "5.3", "51.92", "51.93", "94", "510",
       "531", "591", "420", "59", "56", "57", "58", "59.01", "60.01", "60.02", "60.03", "61.20",
       "62.34", "25.10", "35", "41", "51", "5.1", "95", "56", "65", "86", "62", "16", "69",
       "60.02", "95.14", "15.93"},
      // Level 16.
      {"Oar", "End", "Hue", "Rat", "#71", "Err", "Ire", "Guy", "Akin", "Idly", "Tour", "Prim",
       "Yelp", "Glue", "Lung", "Quit", "Bony", "Dash", "Name", "Curb", "Lick", "Undid", "Dough",
       "Navel", "Found", "Colon", "Jiffy", "Knead", "Xylem", "Minus", "$4.39", "Annul", "Otter",
       "Usual", "Hotly", "Trick", "Price", "Yield", "Flare", "Revel"},
     }},
     {{
      // Level 1.
      {"aaa ooo eee uuu hhh ttt nnn sss",
       "aoa oeo eue uhu hth tnt nsn sas",
       "aoe oeu euh uht htn tns nsa sao",
       "huh out ehn uts hna tso out sou"},
      // Level 2.
      {"uuu uiu iii uiu iii uuu iii uiu iii uiu uuu iii",
       "hhh hdh ddd hhh hdh ddd hhh hdh ddd hdh hhh ddd hdh ddd hdh",
       "uiu den den uiu doe doe uiu din uiu din tin",
       "hdh den hdh ada had doe iad"},
      // Level 3.
      {"ttt tct ccc ttt tct ccc ttt tct ccc tct ctc tct",
       "eee e.e ... eee e.e ... eee e.e ... e.e .e. e.e",
       "tct ache tct ache sect nice coo. tct tco nct ect hct tct",
       "e.e ache e.e sect nice e.e u.n coo. o.n sun."},
      // Level 4.
      {"nnn nrn rrr nnn nrn nrn rrr nnn rrr nrn nrn",
       "ooo o,o ,,, ooo o,o ,,, ooo o,o ,,, o,o red air rut",
       "oar nrn oar red nrn air rut ori aid, aid, nrn",
       "o,o red air o,o rut aid, red aid, o,o air tore o,o air"},
      // Level 5.
      {"uuu upu ppp uuu ppp upu ppp uuu upu uuu upu",
       "hhh hgh ggg hgh hhh ggg hhh hgh hhh ggg hgh hhh ggg hgh",
       "peg rug peg rug top pig rag rug hug upu rag upu",
       "peg dug hug ugh hgh top rug hgh dug hgh ugh hgh"},
      // Level 6.
      {"uuu uyu yyy uuu uyu uyu uuu yyy uyu",
       "hhh hfh fff hfh hhh fff hhh hfh fff hfh hhh hfh fff hfh fff hhh hfh",
       "fat fit yap fat cry uyu fit uyu yap uyu",
       "yet hfh uyu yap say day hfh hay fat hfh day fit hfh say hfh"},
      // Level 7.
      {"aaa a'a ''' aaa a'a aaa ''' a'a aaa a'a",
       "sss sls lll sls sss lll sls sss lll sls sss sls",
       "a'a 'g. lsl lag 'g. haul held sill sls a'a",
       "lag 'g. lap dal haul held sill 'gc he's it's rail it'd 'gc a'a sls"},
      // Level 8.
      {"uuu uku kkk uku uuu kkk uku uuu kkk",
       "hhh hbh bbb hbh hhh bbb hbh hhh bbb hbh bbb hhh hbh",
       "uku bug bag hbh bun kin ark hbh uku",
       "uku boon hbh knit leak both neck uku hbh oboe kick bulb hbh uku"},
      // Level 9.
      {"hhh hmh mmm hhh hmh mmm hhh hmh mmm hmh",
       "uuu uxu xxx uxu uuu uxu xxx uuu uxu xxx uxu uuu xxx uxu",
       "hmh fox uxu mix xam maybe proxy mat might",
       "hmh uxu proxy middle mime mere mast hoax maybe uxu hmh"},
      // Level 10.
      {"eee eje jjj eje eee eje jjj eje jjj eje",
       "ttt twt www twt ttt twt www ttt twt www ttt twt",
       "eje twt went jibe jiffy tawny twine twt eje",
       "jiffy tawny twine awoke wrist wharf eje twt"},
      // Level 11.
      {"ooo oqo qqq oqo nnn nvn vvv nvn",
       "aaa a;a ;;; a;a sss szs zzz szs",
       "oqo quack eve a;a have nvn river nvn",
       "szs quack have river quite halve quota"},
      // Level 12.
      {"sss sZs ZZZ sss sZs ZZZ sZs ZsZ sZs",
       "sZs ZZZ aZa xZx jZj eZe .Z. sZs",
       "sZs Zeal Zoom fen; huff; oasis; sZs",
       "sZs oasis; huff; Zeal with plaza with club; graft; Zoom sZs"},
      // Level 13.
      {"aaa a1a 111 a1a sss s0s 000 s0s a1a s0s",
       "ooo o2o 222 ooo o2o nnn n9n 999 n9n a1a o2o n9n s0s",
       "a1a o2o n9n s0s 129 290 920 999 222",
       "12.90 29.01 ao12 ns90 2.90 0.21 9.01 9.99 n9n s0s a1a o2o"},
      // Level 14.
      {"eee e3e 333 e3e uuu u4u 444 u4u",
       "hhh h7h 777 h7h ttt t8t 888 t8t",
       "e3e u4u h7h t8t 34.78 3.12 4.79 3489",
       "34 69 94 71 02 28 84 84.49 37.07 e3e u4u h7h t8t"},
      // Level 15.
      {"uuu u5u 555 u5u hhh h6h 666 h6h",
       "u5u h6h 56 65 65.5 55.6 6.56 565 656 u5u h6h",
       "u5u h6h 567 5u2 5.32 3.56 6.95 9.61",
       "u5u h6h 59.02 29.10 39.50 65.01 23.78 u5u h6h"},
      // Level 16.
      {"eee e#e ### e#e uuu u$u $$$ u$u aaa aNa NNN aNa aaa aGa aaa aCa aRa aLa aBa aMa",
       "sss sAs sXs sOs sJs sEs sUs sPs s>s s<s s\"s hhh h&h &&& h&h uuu u$u e#e",
       "uuu u$u $39 $23.19 $8.23 e#e aTa sOs Undid Car Dart Akin Heart aDa",
       "s<s Akin Idly Port Tour Oar Prim Quest Mart Undid Merry. End hhh h&h &23"},
     }}},
    // colemak
    {keyboard::Layout::colemak,
     {{
      // Level 1.
      {"inn", "sit", "sir", "one", "ire", "roe", "ear", "err", "nest", "iron", "tire", "sent",
       "tore", "aeon", "tsar", "anon", "rant", "rate", "sear", "nine", "trot", "roast", "enter",
       "stone", "siren", "aorta", "inane", "arise", "saint", "tease", "stair", "taint", "onion",
       "risen", "train", "tenet", "ratio", "stern", "toast", "trait"},
      // Level 2.
      {"din", "hat", "the", "did", "den", "she", "hid", "and", "hen", "sod", "nod", "hah", "deer",
       "hero", "done", "thee", "herd", "dose", "dodo", "dart", "read", "dirt", "hood", "deed",
       "dare", "hart", "edit", "horde", "honor", "teeth", "tooth", "dross", "these", "stand",
       "short", "dread", "harsh", "shone", "adorn", "heron"},
      // Level 3.
      {"run", "fad", "rue", "nun", "duo", "foe", "fur", "fora", "ruff", "huff", "fuss", "sure",
       "fade", "turn", "fist", "rude", "feat", "sour", "fend", "surf", "sift", "shut", "front",
       "stiff", "forte", "infer", "fiend", "taunt", "fresh", "fifth", "hound", "froth", "issue",
       "forth", "undue", "foist", "douse", "friar", "truth", "unfit"},
      // Level 4.
      {"dye", "yew", "why", "eye", "sew", "win", "yeti", "when", "yawn", "wise", "were", "town",
       "wane", "thaw", "twee", "wide", "worn", "rosy", "wade", "yard", "await", "retry", "swear",
       "frown", "deity", "fiery", "yearn", "essay", "wheat", "youth", "fifty", "sweet", "today",
       "wrest", "stray", "wrist", "annoy", "weird", "deify", "dairy"},
      // Level 5.
      {"tip", "pan", "pat", "lid", "pun", "pulp", "pool", "loan", "dial", "lean", "opus", "tipi",
       "less", "heap", "opal", "real", "pore", "nail", "swap", "shop", "leaf", "trail", "hotly",
       "pearl", "snoop", "doily", "apply", "flute", "slosh", "towel", "lapse", "fluff", "adopt",
       "alias", "upset", "awful", "spilt", "stole", "steel", "salon"},
      // Level 6.
      {"log", "jug", "jot", "dog", "dig", "gig", "joy", "jet", "gnu", "jut", "guru", "glen",
       "jeer", "jest", "jail", "edge", "jilt", "gasp", "gill", "judo", "gist", "just", "wage",
       "jade", "jiffy", "jolly", "organ", "wrong", "deign", "wrung", "juror", "jeans", "jewel",
       "reign", "joint", "stage", "adage", "jaunt", "judge", "guile"},
      // Level 7.
      {"fun;", "fin;", "who;", "oar;", "quit", "quip", "squad", "quart", "anew;", "equip",
       "quill", "quest", "quote", "puff;", "quilt", "pique", "dash;", "quash", "quite", "quota",
       "queue", "quell", "plug;", "quail", "squat", "quiet", "tail;", "query", "queen", "gold;",
       "newt;", "three;", "adult;", "round;", "petal;", "organ;", "angel;", "trial;", "audio;",
       "draft;"},
      // Level 8.
      {"vat", "ark", "sky", "gave", "knot", "link", "rink", "very", "skew", "wavy", "keel",
       "nook", "have", "talk", "kind", "sake", "whisk", "naval", "vital", "visit", "thank",
       "level", "valor", "naive", "shook", "weave", "vivid", "slunk", "venue", "flask", "vowel",
       "token", "drive", "skein", "pivot", "savor", "alive", "drink", "vogue", "kudos"},
      // Level 9.
      {"sob", "moo", "met", "mud", "bat", "mum", "dim", "tub", "bag", "doom", "been", "germ",
       "atom", "boil", "belt", "bred", "daub", "make", "bare", "firm", "moan", "bent", "pram",
       "ember", "byway", "throb", "slime", "borne", "bleed", "limit", "blade", "dimly", "spasm",
       "nobly", "shame", "grime", "humor", "robot", "mount", "blare"},
      // Level 10.
      {"coop", "carp", "sack", "came", "clue", "raw,", "speck", "scare", "scaly", "kiln,",
       "crank", "tick,", "keen,", "chess", "choir", "alto,", "tract", "char,", "cocoa", "which",
       "lurk,", "witch", "shack", "lunch", "civic", "nine,", "wince", "mince", "sunk,", "chaos,",
       "wrote,", "annoy,", "wafer,", "unset,", "sling,", "defer,", "merit,", "flung,", "align,",
       "jiffy,"},
      // Level 11.
      {"fix", "box", "vex", "fox", "axe", "lax", "axis", "vat.", "exit", "crux", "dad.", "fend.",
       "exalt", "pope.", "proxy", "hulk.", "drop.", "exert", "exult", "ache.", "tuna.", "exact",
       "index", "neat.", "relax", "sick.", "pixie", "sixth", "must.", "oxide", "extol", "wharf.",
       "rabbi.", "count.", "squat.", "skull.", "color.", "filth.", "hedge.", "bless."},
      // Level 12.
      {"zoo", "czar", "jot?", "lazy", "hazy", "tzar", "zeta", "ooze", "graze", "upon?", "zebra",
       "froze", "razor", "plot?", "dozen", "unit?", "seize", "rung?", "ozone", "and/or", "erase?",
       "yes/no", "on/off", "croon?", "in/out", "minor?", "he/she", "adorn?", "board?", "vouch?",
       "heard?", "tunic?", "up/down", "his/her", "hot/cold", "either/or", "day/night",
       "open/shut", "true/false", "start/stop"},
      // Level 13.
      {"1290", "19", "21", "92", "90", "91", "99", "12", "10", "11", "291", "1921", "1092",
       "1.909", "2.021", "9.02", "21.9", "90.21", "29.01", "29.02", "29.09", "19.01", "19.02",
       "19.09", "19.00", "20.00", "20.01", "20.02", "20.09", "21.11", "21.12", "21.19", "21.10",
       "91.90", "92.10", "12.2", "29.0", "29.1", "12.11", "12.12"},
      // Level 14.
      {"34", "78", "37", "48", "84", "24.87", "19.48", "49.01", "73.92", "28.74", "09.28",
       "34.93", "40.93", "41.94", "48.97", "92.31", "90.43", "12.34", "12.47", "14.28", "18.47",
       "19.48", "38.97", "38.91", "49.02", "98.74", "92.74", "94.01", "29.04", "34.92", "43.98",
       "73.49", "901.2", "93.20", "29.0", "47.04", "0.047", "1.349", "98.47", "39.28"},
      // Level 15.
      {"5.6", "6.4", "45", "49.0", "49.2", "50.01", "5.2", "5.3", "51.92", "51.93", "94", "510",
       "531", "591", "420", "59", "56", "57", "58", "59.01", "60.01", "60.02", "60.03", "61.20",
       "62.34", "25.10", "35", "41", "51", "5.1", "95", "56", "65", "86", "62", "16", "69",
       "60.02", "95.14", "15.93"},
      // Level 16.
      {"Elf", "Yak", "Mar", "#71", "Rid", "Dip", "Rose", "Teen", "Dash", "Hide", "Need", "Iris",
       "Jack", "Zinc", "Span", "Tuna", "Next", "Wolf", "Peck", "Adore", "Shaky", "Quail", "Would",
       "Froth", "Puree", "Guise", "Lucid", "Uncle", "Xylem", "Chart", "Viral", "Build", "Knock",
       "$4.39", "Align", "Hotel", "Exert", "Irate", "Quilt", "Facet"},
     }},
     {{
      // Level 1.
      {"aaa rrr sss ttt nnn eee iii ooo",
       "ara rsr sts tnt nen eie ioi oao",
       "ars rst stn tne nei eio ioa oar",
       "inn rte sni teo nia eor sit ort"},
      // Level 2.
      {"ttt tdt ddd tdt ddd ttt ddd tdt ddd tdt ttt ddd",
       "nnn nhn hhh nnn nhn hhh nnn nhn hhh nhn nnn hhh nhn hhh nhn",
       "tdt din din tdt hat hat tdt the tdt the did",
       "nhn din nhn aha had has dah"},
      // Level 3.
      {"eee eue uuu eee eue uuu eee eue uuu eue ueu eue",
       "sss sfs fff sss sfs fff sss sfs fff sfs fsf sfs",
       "eue run eue run fad rue nun eue eur iue sue nue eue",
       "sfs run sfs fad rue sfs tfi nun rfi duo"},
      // Level 4.
      {"iii iyi yyy iii iyi iyi yyy iii yyy iyi iyi",
       "rrr rwr www rrr rwr www rrr rwr www rwr sow saw wad",
       "dye iyi dye yew iyi why eye ryd sew sew iyi",
       "rwr who sow rwr dye was who was rwr sow saw rwr sow"},
      // Level 5.
      {"ttt tpt ppp ttt ppp tpt ppp ttt tpt ttt tpt",
       "nnn nln lll nln nnn lll nnn nln nnn lll nln nnn lll nln",
       "tip pan tip pan pat lid pun pan pulp tpt pun tpt",
       "tip pan pat lid nln pun pulp nln pan nln lid nln"},
      // Level 6.
      {"ttt tgt ggg ttt tgt tgt ttt ggg tgt",
       "nnn njn jjj njn nnn jjj nnn njn jjj njn nnn njn jjj njn jjj nnn njn",
       "log jug jot dog tag tgt jug tgt jot tgt",
       "log njn tgt jet jug jot njn dog jay njn jot dig njn jug njn"},
      // Level 7.
      {"aaa aqa qqq aaa aqa aaa qqq aqa aaa aqa",
       "ooo o;o ;;; o;o ooo ;;; o;o ooo ;;; o;o ooo o;o",
       "aqa qlf ;o; fun; qlf qua fin; who; o;o aqa",
       "fun; qlf fin; ha; who; oar; qua qlu quit quip squad quart qlu aqa o;o"},
      // Level 8.
      {"ttt tvt vvv tvt ttt vvv tvt ttt vvv",
       "nnn nkn kkk nkn nnn kkk nkn nnn kkk nkn kkk nnn nkn",
       "tvt vet vat nkn van kin vat nkn tvt",
       "tvt have nkn gave knot save rave tvt nkn vent link very nkn tvt"},
      // Level 9.
      {"nnn nmn mmm nnn nmn mmm nnn nmn mmm nmn",
       "ttt tbt bbb tbt ttt tbt bbb ttt tbt bbb tbt ttt bbb tbt",
       "nmn jam tbt fib bam maybe baste mat might",
       "nmn tbt quibble middle mime mere mast best maybe tbt nmn"},
      // Level 10.
      {"sss scs ccc scs sss scs ccc scs ccc scs",
       "eee e,e ,,, e,e eee e,e ,,, eee e,e ,,, eee e,e",
       "scs e,e deck cad, lack, cast, lace, e,e scs",
       "sack, rack, pocket, race, climb, scarce, scs e,e"},
      // Level 11.
      {"rrr rxr xxx rxr iii i.i ... i.i",
       "aaa aza zzz aza ooo o/o /// o/o",
       "rxr xylophone sax aza axis i.i fend. i.i",
       "o/o wharf. end. rabbi. fend. count. exalt"},
      // Level 12.
      {"ooo o?o ??? ooo o?o ??? o?o ?o? o?o",
       "o?o ??? a?a b?b c?c s?s f?f o?o",
       "o?o who? why? how? when? where? o?o",
       "o?o where? when? why? with whom? with what? really? who? o?o"},
      // Level 13.
      {"aaa a1a 111 a1a ooo o0o 000 o0o a1a o0o",
       "rrr r2r 222 rrr r2r iii i9i 999 i9i a1a r2r i9i o0o",
       "a1a r2r i9i o0o 129 290 920 999 222",
       "12.90 29.01 ar12 io90 2.90 0.21 9.01 9.99 i9i o0o a1a r2r"},
      // Level 14.
      {"sss s3s 333 s3s ttt t4t 444 t4t",
       "nnn n7n 777 n7n eee e8e 888 e8e",
       "s3s t4t n7n e8e 34.78 3.12 4.79 3489",
       "34 69 94 71 02 28 84 84.49 37.07 s3s t4t n7n e8e"},
      // Level 15.
      {"ttt t5t 555 t5t nnn n6n 666 n6n",
       "t5t n6n 56 65 65.5 55.6 6.56 565 656 t5t n6n",
       "t5t n6n 567 5t2 5.32 3.56 6.95 9.61",
       "t5t n6n 59.02 29.10 39.50 65.01 23.78 t5t n6n"},
      // Level 16.
      {"sss s#s ### s#s ttt t$t $$$ t$t aaa aIa III aIa aaa aLa aaa aUa aYa a:a aKa aMa",
       "ooo oAo oBo oRo oCo oSo oTo oPo oFo oWo oQo nnn n&n &&& n&n ttt t$t s#s",
       "ttt t$t $39 $23.19 $8.23 s#s aEa oRo Sweet Car Dart Wart Heart aHa",
       "oWo Work Sort Port Rose Elf West Quest Mart Very, Merry. End nnn n&n &23"},
     }}},
    // colemak-dh
    {keyboard::Layout::colemak_dh,
     {{
      // Level 1.
      {"nor", "sir", "tan", "ion", "toe", "too", "stir", "rent", "noon", "sent", "rise", "nose",
       "neon", "aria", "near", "teen", "tore", "tire", "sear", "tree", "into", "iron", "rein",
       "onto", "train", "otter", "inane", "arise", "trait", "state", "oasis", "terse", "tenet",
       "raise", "onset", "stain", "resin", "steer", "tease", "inert"},
      // Level 2.
      {"sag", "age", "moo", "goo", "gem", "rig", "aim", "ram", "omen", "ring", "emir", "some",
       "grit", "mire", "norm", "ogre", "miss", "moon", "rang", "ream", "goon", "smog", "mist",
       "gait", "mart", "saga", "gent", "meet", "anger", "organ", "angst", "tiger", "moose",
       "grass", "manor", "storm", "agent", "smart", "gnome", "tinge"},
      // Level 3.
      {"fee", "for", "urn", "nut", "rug", "sue", "fun", "off", "fast", "rout", "rife", "sour",
       "frog", "stun", "fern", "taut", "fora", "from", "muss", "info", "suit", "fist", "oust",
       "rouse", "frost", "guest", "faint", "serum", "mouse", "front", "mourn", "tutor", "furor",
       "foist", "afoot", "fruit", "motif", "unset", "grief", "stung"},
      // Level 4.
      {"try", "wig", "guy", "yew", "yet", "tow", "wit", "mew", "own", "aye", "woo", "mown",
       "tray", "gnaw", "stay", "writ", "waft", "gray", "gown", "fray", "snow", "meow", "watt",
       "swan", "grey", "stow", "yarn", "natty", "swoon", "yearn", "nasty", "straw", "tying",
       "array", "sorry", "unify", "mayor", "story", "grown", "soggy"},
      // Level 5.
      {"sly", "pup", "leg", "sap", "tip", "glum", "puff", "flow", "wasp", "male", "glue", "logo",
       "spat", "pert", "lest", "silt", "pony", "gilt", "peep", "lawn", "self", "soil", "slop",
       "snoop", "spilt", "tulip", "point", "parse", "impel", "empty", "small", "spine", "letup",
       "floss", "slate", "pupil", "flour", "snipe", "sleep", "tonal"},
      // Level 6.
      {"jar", "jug", "ban", "jam", "jut", "bus", "jab", "jot", "lab", "jog", "able", "base",
       "baby", "blur", "jest", "brow", "jolt", "jail", "join", "just", "belt", "jury", "ably",
       "bone", "jump", "bran", "best", "garb", "ajar", "jeans", "bayou", "rabbi", "burst",
       "noble", "jolly", "juror", "joint", "bliss", "banjo", "robot"},
      // Level 7.
      {"put;", "mew;", "quit", "quip", "ant;", "quote", "foul;", "equal", "pipe;", "quell",
       "quart", "quota", "quilt", "life;", "quill", "query", "quail", "squat", "queen", "quiet",
       "equip", "quest", "flow;", "qualm", "pique", "quite", "brow;", "queue", "toss;", "prism;",
       "align;", "slain;", "guest;", "gloom;", "repel;", "resin;", "prong;", "total;", "stone;",
       "aware;"},
      // Level 8.
      {"ado", "eke", "elk", "lid", "ark", "wood", "make", "desk", "keen", "wild", "teak", "beak",
       "rake", "find", "meek", "good", "yank", "rude", "seek", "date", "reek", "send", "tend",
       "fund", "laid", "walk", "media", "bleak", "adobe", "elude", "dream", "alike", "nomad",
       "budge", "kiosk", "brood", "speak", "ditto", "spike", "steak"},
      // Level 9.
      {"how", "why", "van", "him", "hen", "envy", "herd", "move", "shin", "navy", "lath", "avid",
       "thud", "hurt", "over", "hewn", "hall", "vial", "haul", "vest", "very", "levy", "honk",
       "salve", "fifth", "hotly", "livid", "shirt", "sever", "vigor", "alive", "truth", "never",
       "suave", "waive", "forth", "prove", "shear", "stave", "hotel"},
      // Level 10.
      {"cop", "chat", "cuff", "cage", "yew,", "cone", "clan", "hack", "spud,", "soon,", "cleat",
       "newt,", "belch", "very,", "click", "fast,", "balm,", "chick", "crumb", "furl,", "scour",
       "shoo,", "perch", "bode,", "cider", "witch", "dock,", "chile", "fall,", "name,", "slice",
       "puck,", "yacht", "akin,", "smock", "thief,", "query,", "ahead,", "green,", "shoal,"},
      // Level 11.
      {"fox", "mix", "box", "vex", "lax", "run.", "flux", "exit", "coax", "axle", "crux", "cad.",
       "latex", "exult", "extra", "exude", "exist", "yawn.", "sixty", "annex", "bunk.", "excel",
       "mink.", "infix", "jack.", "index", "chasm.", "matte.", "guild.", "mince.", "solve.",
       "woven.", "major.", "truck.", "stiff.", "crave.", "mount.", "broke.", "stove.", "sheep."},
      // Level 12.
      {"zoo", "fez", "size", "cozy", "zeta", "faze", "zinc", "tzar", "hazy", "zoom", "raze",
       "net?", "azure", "avid?", "rely?", "pram?", "lieu?", "bout?", "lead?", "crazy", "prize",
       "and/or", "knelt?", "stark?", "yes/no", "on/off", "in/out", "he/she", "learn?", "adult?",
       "cleat?", "filth?", "up/down", "his/her", "hot/cold", "either/or", "day/night",
       "open/shut", "true/false", "start/stop"},
      // Level 13.
      {"1290", "19", "21", "92", "90", "91", "99", "12", "10", "11", "291", "1921", "1092",
       "1.909", "2.021", "9.02", "21.9", "90.21", "29.01", "29.02", "29.09", "19.01", "19.02",
       "19.09", "19.00", "20.00", "20.01", "20.02", "20.09", "21.11", "21.12", "21.19", "21.10",
       "91.90", "92.10", "12.2", "29.0", "29.1", "12.11", "12.12"},
      // Level 14.
      {"34", "78", "37", "48", "84", "24.87", "19.48", "49.01", "73.92", "28.74", "09.28",
       "34.93", "40.93", "41.94", "48.97", "92.31", "90.43", "12.34", "12.47", "14.28", "18.47",
       "19.48", "38.97", "38.91", "49.02", "98.74", "92.74", "94.01", "29.04", "34.92", "43.98",
       "73.49", "901.2", "93.20", "29.0", "47.04", "0.047", "1.349", "98.47", "39.28"},
      // Level 15.
      {"5.6", "6.4", "45", "49.0", "49.2", "50.01", "5.2", "5.3", "51.92", "51.93", "94", "510",
       "531", "591", "420", "59", "56", "57", "58", "59.01", "60.01", "60.02", "60.03", "61.20",
       "62.34", "25.10", "35", "41", "51", "5.1", "95", "56", "65", "86", "62", "16", "69",
       "60.02", "95.14", "15.93"},
      // Level 16.
      {"Sew", "Bar", "Jet", "#71", "Gab", "Ice", "Area", "Tong", "Fowl", "Lime", "Zinc", "Cube",
       "Defy", "Hawk", "Stay", "Mast", "Nine", "Fund", "Rotor", "Gaunt", "Mimic", "Night",
       "Ethos", "Inert", "Quest", "Wrote", "Psalm", "Urban", "Yield", "Xylem", "Voice", "Karat",
       "$4.39", "Angst", "Remit", "Track", "Elope", "Queen", "Worst", "Peach"},
     }},
     {{
      // Level 1.
      {"aaa rrr sss ttt nnn eee iii ooo",
       "ara rsr sts tnt nen eie ioi oao",
       "ars rst stn tne nei eio ioa oar",
       "nor rte sni teo nia eor sir ort"},
      // Level 2.
      {"ttt tgt ggg tgt ggg ttt ggg tgt ggg tgt ttt ggg",
       "nnn nmn mmm nnn nmn mmm nnn nmn mmm nmn nnn mmm nmn mmm nmn",
       "tgt sag sag tgt age age tgt sag tgt sag moo",
       "nmn sag nmn ama age moo gam"},
      // Level 3.
      {"eee eue uuu eee eue uuu eee eue uuu eue ueu eue",
       "sss sfs fff sss sfs fff sss sfs fff sfs fsf sfs",
       "eue fee eue fee fig for urn eue eur iue sue nue eue",
       "sfs fee sfs for urn sfs tfi nut rfi rug"},
      // Level 4.
      {"iii iyi yyy iii iyi iyi yyy iii yyy iyi iyi",
       "rrr rwr www rrr rwr www rrr rwr www rwr sow saw try",
       "try iyi try wig iyi guy yew ryg yet yet iyi",
       "rwr try sow rwr wig was try was rwr sow saw rwr sow"},
      // Level 5.
      {"ttt tpt ppp ttt ppp tpt ppp ttt tpt ttt tpt",
       "nnn nln lll nln nnn lll nnn nln nnn lll nln nnn lll nln",
       "sly pup sly pup leg sap tip pup glum tpt tip tpt",
       "sly pup leg sap nln lug tip nln pup nln sap nln"},
      // Level 6.
      {"ttt tbt bbb ttt tbt tbt ttt bbb tbt",
       "nnn njn jjj njn nnn jjj nnn njn jjj njn nnn njn jjj njn jjj nnn njn",
       "jar jug ban jam jut tbt jug tbt ban tbt",
       "jar njn tbt jet jug ban njn jam jay njn ban jut njn jug njn"},
      // Level 7.
      {"aaa aqa qqq aaa aqa aaa qqq aqa aaa aqa",
       "ooo o;o ;;; o;o ooo ;;; o;o ooo ;;; o;o ooo o;o",
       "aqa qlf ;o; put; qlf qua mew; quit o;o aqa",
       "put; qlf mew; ma; quit quip qua qlu ant; quote foul; equal qlu aqa o;o"},
      // Level 8.
      {"ttt tdt ddd tdt ttt ddd tdt ttt ddd",
       "nnn nkn kkk nkn nnn kkk nkn nnn kkk nkn kkk nnn nkn",
       "tdt ado eke nkn elk kin lid nkn tdt",
       "tdt wood nkn make sand desk keen tdt nkn wild teak beak nkn tdt"},
      // Level 9.
      {"nnn nhn hhh nnn nhn hhh nnn nhn hhh nhn",
       "ttt tvt vvv tvt ttt tvt vvv ttt tvt vvv tvt ttt vvv tvt",
       "nhn how tvt why vah salve fifth van might",
       "nhn tvt salve fifth envy herd move shin hotly tvt nhn"},
      // Level 10.
      {"sss scs ccc scs sss scs ccc scs ccc scs",
       "eee e,e ,,, e,e eee e,e ,,, eee e,e ,,, eee e,e",
       "scs e,e deck cad, lack, cast, lace, e,e scs",
       "sack, rack, pocket, race, climb, scarce, scs e,e"},
      // Level 11.
      {"rrr rxr xxx rxr iii i.i ... i.i",
       "aaa aza zzz aza ooo o/o /// o/o",
       "rxr xylophone sax aza run. i.i latex i.i",
       "o/o chasm. end. matte. latex guild. exult"},
      // Level 12.
      {"ooo o?o ??? ooo o?o ??? o?o ?o? o?o",
       "o?o ??? a?a v?v c?c s?s f?f o?o",
       "o?o who? why? how? when? where? o?o",
       "o?o where? when? why? with whom? with what? really? who? o?o"},
      // Level 13.
      {"aaa a1a 111 a1a ooo o0o 000 o0o a1a o0o",
       "rrr r2r 222 rrr r2r iii i9i 999 i9i a1a r2r i9i o0o",
       "a1a r2r i9i o0o 129 290 920 999 222",
       "12.90 29.01 ar12 io90 2.90 0.21 9.01 9.99 i9i o0o a1a r2r"},
      // Level 14.
      {"sss s3s 333 s3s ttt t4t 444 t4t",
       "nnn n7n 777 n7n eee e8e 888 e8e",
       "s3s t4t n7n e8e 34.78 3.12 4.79 3489",
       "34 69 94 71 02 28 84 84.49 37.07 s3s t4t n7n e8e"},
      // Level 15.
      {"ttt t5t 555 t5t nnn n6n 666 n6n",
       "t5t n6n 56 65 65.5 55.6 6.56 565 656 t5t n6n",
       "t5t n6n 567 5t2 5.32 3.56 6.95 9.61",
       "t5t n6n 59.02 29.10 39.50 65.01 23.78 t5t n6n"},
      // Level 16.
      {"sss s#s ### s#s ttt t$t $$$ t$t aaa aIa III aIa aaa aLa aaa aUa aYa a:a aKa aHa",
       "ooo oAo oVo oRo oCo oSo oTo oPo oFo oWo oQo nnn n&n &&& n&n ttt t$t s#s",
       "ttt t$t $39 $23.19 $8.23 s#s aEa oRo Sweet Car Dart Wart Heart aMa",
       "oWo Work Sort Port Area Sew West Quest Mart Very, Merry. End nnn n&n &23"},
     }}},
    // workman
    {keyboard::Layout::workman,
     {{
      // Level 1.
      {"ten", "sin", "hah", "too", "set", "the", "tin", "hat", "ash", "hoe", "sit", "hot", "into",
       "shoe", "nest", "hone", "teen", "tent", "onto", "shin", "hoot", "tint", "tone", "stain",
       "these", "tooth", "sense", "shine", "tease", "noise", "asset", "stone", "oasis", "inane",
       "ethos", "hoist", "haste", "state", "tenet", "taint"},
      // Level 2.
      {"goo", "age", "aye", "yen", "say", "ago", "yet", "nag", "tang", "easy", "goon", "hang",
       "high", "sign", "yeti", "sigh", "gong", "sang", "stay", "song", "stag", "sing", "tong",
       "ahoy", "tasty", "tinge", "agony", "yeast", "hinge", "nasty", "noisy", "natty", "tying",
       "essay", "again", "giant", "soggy", "hyena", "stony", "annoy"},
      // Level 3.
      {"her", "guy", "are", "era", "sun", "iron", "hour", "rent", "sure", "turn", "hung", "sire",
       "trot", "star", "hair", "tear", "rest", "gust", "tsar", "rush", "youth", "yearn", "snore",
       "snort", "ensue", "tutor", "strut", "irate", "house", "reuse", "inert", "gouge", "shrug",
       "heart", "shout", "suite", "trout", "ether", "route", "guess"},
      // Level 4.
      {"and", "dip", "pop", "pod", "gap", "ode", "pie", "sad", "pure", "paid", "deep", "shod",
       "snap", "head", "dune", "pore", "dash", "pair", "harp", "goad", "redo", "pare", "darn",
       "pray", "group", "dregs", "gripe", "diary", "erupt", "pound", "ardor", "round", "pause",
       "rapid", "sunup", "ripen", "stood", "prong", "ahead", "spray"},
      // Level 5.
      {"ewe", "fed", "sow", "who", "fir", "frog", "turf", "fear", "wood", "sift", "font", "fund",
       "wart", "draw", "wash", "fret", "whir", "waif", "swoon", "wharf", "feast", "sweet",
       "waist", "thief", "weird", "swore", "furor", "swipe", "fifty", "fount", "infer", "fruit",
       "rowdy", "worse", "forgo", "drown", "drift", "award", "graft", "prawn"},
      // Level 6.
      {"bag", "jaw", "fib", "gab", "bet", "jar", "jog", "jot", "big", "jab", "jet", "jut", "jig",
       "jay", "jug", "ajar", "beat", "bead", "jest", "jury", "snob", "tube", "bean", "jeer",
       "judge", "banjo", "bride", "joint", "baste", "jeans", "beset", "begun", "basis", "jiffy",
       "brunt", "brawn", "adobe", "juror", "rabid", "abate"},
      // Level 7.
      {"beg;", "quit", "quip", "ego;", "hub;", "bud;", "quash", "quota", "queue", "hurt;",
       "query", "town;", "quest", "quote", "down;", "quiet", "spud;", "squad", "equip", "pique",
       "rent;", "squid", "gust;", "squat", "queen", "fang;", "quite", "quart", "tsar;", "prop;",
       "dodge;", "enter;", "bough;", "befit;", "banjo;", "swept;", "squash", "unique", "square",
       "grasp;"},
      // Level 8.
      {"kit", "coo", "ski", "desk", "nice", "sick", "cart", "peck", "keen", "fact", "gawk",
       "wick", "arch", "hark", "coat", "hike", "yuck", "chew", "itch", "ouch", "trek", "ethic",
       "awoke", "winch", "panic", "grace", "spike", "birch", "craft", "wince", "sheik", "frisk",
       "which", "actor", "speak", "icier", "chick", "crash", "wreck", "shark"},
      // Level 9.
      {"via", "vat", "have", "slew", "veto", "fuel", "role", "cove", "peal", "slur", "avow",
       "soil", "duly", "oval", "slit", "vent", "flop", "welt", "slack", "anvil", "cluck", "solve",
       "covet", "dwell", "devil", "elite", "viral", "penal", "pilot", "heavy", "peeve", "clink",
       "vigil", "angle", "vault", "verse", "loyal", "valor", "knoll", "havoc"},
      // Level 10.
      {"aim", "film", "alms", "top,", "memo", "grim", "bat,", "warm", "muff", "roe,", "calm",
       "mint", "our,", "slam", "mask", "ado,", "moor", "gym,", "tout,", "meant", "wean,", "skimp",
       "theme", "awry,", "stud,", "might", "madly", "swamp", "flame", "denim", "gloss,", "awful,",
       "baton,", "vague,", "swoop,", "wreck,", "jewel,", "among,", "built,", "datum,"},
      // Level 11.
      {"lax", "fox", "tax", "fix", "oxen", "taxi", "hoax", "exit", "owe.", "lad.", "wasp.",
       "proxy", "maxim", "wind.", "excel", "flee.", "latex", "most.", "affix", "relax", "exile",
       "oxide", "mush.", "pixie", "lump.", "sixth", "mesh.", "extra", "exact", "livid.", "delay.",
       "basin.", "ether.", "stuff.", "color.", "avoid.", "banal.", "reply.", "polka.", "query."},
      // Level 12.
      {"fez", "haze", "ooze", "tzar", "buzz", "gaze", "rub?", "doze", "maze", "hazel", "cult?",
       "sear?", "froze", "waltz", "puma?", "zebra", "maize", "blitz", "and/or", "suede?",
       "lowly?", "yes/no", "tacit?", "on/off", "in/out", "grief?", "he/she", "singe?", "nobly?",
       "relax?", "papal?", "affix?", "up/down", "his/her", "hot/cold", "either/or", "day/night",
       "open/shut", "true/false", "start/stop"},
      // Level 13.
      {"1290", "19", "21", "92", "90", "91", "99", "12", "10", "11", "291", "1921", "1092",
       "1.909", "2.021", "9.02", "21.9", "90.21", "29.01", "29.02", "29.09", "19.01", "19.02",
       "19.09", "19.00", "20.00", "20.01", "20.02", "20.09", "21.11", "21.12", "21.19", "21.10",
       "91.90", "92.10", "12.2", "29.0", "29.1", "12.11", "12.12"},
      // Level 14.
      {"34", "78", "37", "48", "84", "24.87", "19.48", "49.01", "73.92", "28.74", "09.28",
       "34.93", "40.93", "41.94", "48.97", "92.31", "90.43", "12.34", "12.47", "14.28", "18.47",
       "19.48", "38.97", "38.91", "49.02", "98.74", "92.74", "94.01", "29.04", "34.92", "43.98",
       "73.49", "901.2", "93.20", "29.0", "47.04", "0.047", "1.349", "98.47", "39.28"},
      // Level 15.
      {"5.6", "6.4", "45", "49.0", "49.2", "50.01", "5.2", "5.3", "51.92", "51.93", "94", "510",
       "531", "591", "420", "59", "56", "57", "58", "59.01", "60.01", "60.02", "60.03", "61.20",
       "62.34", "25.10", "35", "41", "51", "5.1", "95", "56", "65", "86", "62", "16", "69",
       "60.02", "95.14", "15.93"},
      // Level 16.
      {"You", "Mew", "#71", "Hack", "None", "Desk", "Brow", "Zeta", "Alms", "Skim", "Honk",
       "Teen", "Goal", "Yoke", "Noon", "Quip", "Rain", "Affix", "Spilt", "There", "Guise",
       "Ember", "Often", "Quilt", "Rhyme", "Which", "Jumbo", "Frost", "Urban", "Pesky", "Xenon",
       "Clink", "Villa", "Koala", "Leach", "$4.39", "Error", "Octal", "Dowdy", "Widow"},
     }},
     {{
      // Level 1.
      {"aaa sss hhh ttt nnn eee ooo iii",
       "asa shs hth tnt nen eoe oio iai",
       "ash sht htn tne neo eoi oia ias",
       "ten ste hno tei noa eis sin ist"},
      // Level 2.
      {"ttt tgt ggg tgt ggg ttt ggg tgt ggg tgt ttt ggg",
       "nnn nyn yyy nnn nyn yyy nnn nyn yyy nyn nnn yyy nyn yyy nyn",
       "tgt goo goo tgt age age tgt sag tgt sag aye",
       "nyn goo nyn aya age aye gay"},
      // Level 3.
      {"eee eue uuu eee eue uuu eee eue uuu eue ueu eue",
       "hhh hrh rrr hhh hrh rrr hhh hrh rrr hrh rhr hrh",
       "eue her eue her guy are era eue eus oue hue nue eue",
       "hrh her hrh guy are hrh tro era sro sun"},
      // Level 4.
      {"ooo opo ppp ooo opo opo ppp ooo ppp opo opo",
       "sss sds ddd sss sds ddd sss sds ddd sds and dip pop",
       "and opo and dip opo pop pod spg gap gap opo",
       "sds and dip sds pop pod and pod sds dip gap sds dip"},
      // Level 5.
      {"ttt twt www ttt www twt www ttt twt ttt twt",
       "nnn nfn fff nfn nnn fff nnn nfn nnn fff nfn nnn fff nfn",
       "ewe fed ewe fed sow far who fed fir twt who twt",
       "ewe fed sow who nfn fir frog nfn fed nfn who nfn"},
      // Level 6.
      {"ttt tbt bbb ttt tbt tbt ttt bbb tbt",
       "nnn njn jjj njn nnn jjj nnn njn jjj njn nnn njn jjj njn jjj nnn njn",
       "bag jaw fib gab bet tbt jaw tbt fib tbt",
       "bag njn tbt jet jaw fib njn gab jay njn fib bet njn jaw njn"},
      // Level 7.
      {"aaa aqa qqq aaa aqa aaa qqq aqa aaa aqa",
       "iii i;i ;;; i;i iii ;;; i;i iii ;;; i;i iii i;i",
       "aqa qfr ;i; beg; qfr qua quit quip i;i aqa",
       "beg; qfr quit ya; quip ego; qua qfu hub; bud; quash quota qfu aqa i;i"},
      // Level 8.
      {"ttt tct ccc tct ttt ccc tct ttt ccc",
       "nnn nkn kkk nkn nnn kkk nkn nnn kkk nkn kkk nnn nkn",
       "tct kit coo nkn ski kin desk nkn tct",
       "tct desk nkn nice sick cart peck tct nkn keen fact gawk nkn tct"},
      // Level 9.
      {"nnn nln lll nnn nln lll nnn nln lll nln",
       "ttt tvt vvv tvt ttt tvt vvv ttt tvt vvv tvt ttt vvv tvt",
       "nln via tvt vat val slack anvil have cluck",
       "nln tvt quibble slack have slew veto fuel anvil tvt nln"},
      // Level 10.
      {"hhh hmh mmm hmh hhh hmh mmm hmh mmm hmh",
       "eee e,e ,,, e,e eee e,e ,,, eee e,e ,,, eee e,e",
       "hmh e,e film cad, lack, cast, lace, e,e hmh",
       "sack, rack, pocket, race, climb, scarce, hmh e,e"},
      // Level 11.
      {"sss sxs xxx sxs ooo o.o ... o.o",
       "aaa aza zzz aza iii i/i /// i/i",
       "sxs xylophone sax aza oxen o.o wasp. o.o",
       "i/i livid. end. delay. wasp. basin. proxy"},
      // Level 12.
      {"iii i?i ??? iii i?i ??? i?i ?i? i?i",
       "i?i ??? a?a v?v m?m h?h r?r i?i",
       "i?i who? why? how? when? where? i?i",
       "i?i where? when? why? with whom? with what? really? who? i?i"},
      // Level 13.
      {"aaa a1a 111 a1a iii i0i 000 i0i a1a i0i",
       "sss s2s 222 sss s2s ooo o9o 999 o9o a1a s2s o9o i0i",
       "a1a s2s o9o i0i 129 290 920 999 222",
       "12.90 29.01 as12 oi90 2.90 0.21 9.01 9.99 o9o i0i a1a s2s"},
      // Level 14.
      {"hhh h3h 333 h3h ttt t4t 444 t4t",
       "nnn n7n 777 n7n eee e8e 888 e8e",
       "h3h t4t n7n e8e 34.78 3.12 4.79 3489",
       "34 69 94 71 02 28 84 84.49 37.07 h3h t4t n7n e8e"},
      // Level 15.
      {"ttt t5t 555 t5t nnn n6n 666 n6n",
       "t5t n6n 56 65 65.5 55.6 6.56 565 656 t5t n6n",
       "t5t n6n 567 5t2 5.32 3.56 6.95 9.61",
       "t5t n6n 59.02 29.10 39.50 65.01 23.78 t5t n6n"},
      // Level 16.
      {"hhh h#h ### h#h ttt t$t $$$ t$t aaa aOa OOO aOa aaa aFa aaa aUa aPa a:a aKa aLa",
       "iii iAi iVi iSi iMi iHi iTi iWi iRi iDi iQi nnn n&n &&& n&n ttt t$t h#h",
       "ttt t$t $39 $23.19 $8.23 h#h aEa iSi Sweet Car Dart Wart Heart aYa",
       "iDi Work Sort Port Hack You West Quest Mart Very, Merry. End nnn n&n &23"},
     }}},
}};
// clang-format on

constexpr std::size_t layout_count = level_texts.size();
// Four layouts of 16 levels make 64 rows: 0 to 15 are Dvorak's, 16 to 31 Colemak's, 32 to 47
// Colemak-DH's and 48 to 63 Workman's. The count follows the size of level_texts, so a fifth
// entry, once the array's written size is raised to 5, makes it 80, and the loops below, the row
// arrays and both tables grow with it without another number to edit.
constexpr std::size_t row_count = layout_count * level_count;

// Every layout's levels one after the other, in the order of level_texts.
template <std::size_t Columns>
consteval TextRows<row_count, Columns> all_rows(
    TextRows<level_count, Columns> LayoutLevelTexts::*texts) {
    // The braces give every row a defined value before the loops start, and the loops then replace
    // each of the 64 rows exactly once, so none of these fillers is left in the result. The
    // compiler works out Columns from the member that is passed in, 40 for word_lists and 4 for
    // drill_lines, so this one body serves both kinds of table.
    TextRows<row_count, Columns> rows{};
    // Walks the entries in the same order as layouts_of_tables does, and the two have to agree:
    // row_of finds an entry's number in the array of layouts and uses it to pick a block of rows
    // here. If only one of them changed its order, a lookup for Colemak would still succeed but
    // would bring back the words of another layout, with no error to show it.
    for (std::size_t layout = 0; layout < layout_count; ++layout) {
        // Counts from 0, so index 0 is the game's level 1 and index 15 its level 16. This is the
        // same shift that place() makes for the numbers callers pass, so the rows filled here and
        // the rows looked up later meet.
        for (std::size_t level = 0; level < level_count; ++level) {
            // The row formula, which row_of repeats with its own entry and place(level); the two
            // must change together. Colemak's level 1 goes to 1 * 16 + 0 = 16, right after
            // Dvorak's last row 15, and Workman's level 16 to 3 * 16 + 15 = 63, the last row of
            // all. No two pairs meet on one row, since the level index stays below 16. The pointer
            // to member picks the word lists or the drill lines of the entry, and a whole level is
            // assigned at once.
            rows[layout * level_count + level] = (level_texts[layout].*texts)[level];
        }
    }
    // As the function is consteval, the rows are put together while the program is compiled and no
    // call of it is left for run time. That also turns an index past the end of level_texts into a
    // compile error, where the same slip in an ordinary function could go unnoticed until a wrong
    // word appeared.
    return rows;
}

// Takes the layout out of each entry into a small array of its own, so that a lookup at run time
// compares four layout values and has no need of the unpacked texts. With this function and
// all_rows both consteval, level_texts is read only while compiling, apart from its size, which is
// itself a constant.
consteval std::array<keyboard::Layout, layout_count> layouts_of_tables() {
    // The starting values are fillers, and the loop overwrites all of them. They must not be left
    // to be seen: a filler that happened to equal a real layout would make row_of match an entry
    // that has other tables behind it. The array has layout_count elements, the same bound as the
    // loop, so none is missed.
    std::array<keyboard::Layout, layout_count> layouts{};
    for (std::size_t layout = 0; layout < layout_count; ++layout) {
        // Element n names the layout whose rows are n * 16 to n * 16 + 15 in the flattened tables.
        // With the present entries that gives dvorak, colemak, colemak_dh and workman for 0 to 3.
        // Reading the value from the entry itself, and not from a second list kept by hand, means
        // that moving a whole entry in level_texts moves its layout and its rows together.
        layouts[layout] = level_texts[layout].layout;
    }
    return layouts;
}

// All 64 rows of 40 words, before packing. They have a name of their own because the table below
// needs them twice: once in a constant expression, to work out its third template argument, and
// once as the rows it is built from. Using one object for both keeps the measured size and the
// stored text in step.
constexpr auto word_rows = all_rows(&LayoutLevelTexts::word_lists);
// The drill lines of the same 64 levels, with Columns worked out as 4 from the member named here.
// They are not put into the word rows because a table has one column count for all its rows:
// sharing would take 40 columns, of which a drill row would fill 4 and leave 36 without a text.
constexpr auto drill_rows = all_rows(&LayoutLevelTexts::drill_lines);
// Holds 64 * 40 = 2560 words, addressed by the row from row_of and the column from place. The last
// template argument is computed from the rows, so an edited word list needs no size changed by
// hand, but it has to be computed from the same rows that the table is built from. Being
// constexpr, the table is complete before any code runs, so a lookup does not depend on the order
// in which the program's other objects are set up.
constexpr TextTable<row_count, words_per_level, characters_in(word_rows)> word_table{word_rows};
// Holds 64 * 4 = 256 drill lines. Its rows are numbered exactly as in word_table, so row 17 is
// Colemak's level 2 in both; only the columns differ, 0 to 3 here against 0 to 39 there. Both the
// size and the contents come from drill_rows, for the same reason as above.
constexpr TextTable<row_count, drill_lines_per_level, characters_in(drill_rows)> drill_table{
    drill_rows};
// The position of a layout in this array is the number of its block of 16 rows in both tables. It
// has to stay an array at namespace scope: tabled_layouts gives out a span of it, and a span of a
// local array would point at nothing once the function returned.
constexpr std::array<keyboard::Layout, layout_count> layouts = layouts_of_tables();

// The game counts levels, words and drill lines from 1, while rows and columns count from 0; this
// is the one place where a caller's number is shifted. Word 1 becomes column 0 and word 40 column
// 39. It checks no range, because it does not know which kind of number it was given: row_of
// compares the result for a level, and for a word or a line the result goes on to the table as it
// is.
std::size_t place(int number) {
    // The subtraction is done on the signed number and the conversion comes after it. So 0 becomes
    // -1 and then the greatest value of std::size_t, and other negative numbers likewise end up
    // near the top of its range. A number that is too low therefore looks like one that is far too
    // high, and a single comparison with the upper limit catches both.
    return static_cast<std::size_t>(number - 1);
}

// The row of the level on the layout. A layout without tables, or a level
// outside 1 to 16, is a fault of the caller.
std::size_t row_of(keyboard::Layout layout, int level) {
    // Looks through the four entries one by one, since the layout's own value says nothing about
    // where its tables stand. The entry number that matches is used directly as the block number.
    // For the US layout, which has no entry, the loop ends without a match and the throw below
    // follows.
    for (std::size_t entry = 0; entry < layout_count; ++entry) {
        // The level has to be tested here, because a wrong one could still give a row that exists:
        // level 17 on Dvorak would be 0 * 16 + 16 = 16, which is Colemak's level 1, and the caller
        // would get words for the wrong keyboard. Level 17 gives place 16 and level 0 the greatest
        // std::size_t, and neither is below 16. When only the level is wrong, the loop runs on,
        // finds no other entry for the layout and ends in the throw as well.
        if (layouts[entry] == layout && place(level) < level_count) {
            // Finds again the row that all_rows filled for this pair. For level 11 on Colemak-DH
            // the entry is 2 and the place 10, so the row is 2 * 16 + 10 = 42, whose first word is
            // "fox". With both parts within their limits the result is at most 63, which is below
            // row_count.
            return entry * level_count + place(level);
        }
    }
    // The text speaks of the layout in either case, so when this appears the level that was passed
    // is worth looking at too. Throwing spares the callers a special row number for "not found":
    // neither tabled_word nor tabled_drill_line catches it, so it passes through them, and through
    // layout_word and layout_drill_line, to the code that asked.
    throw std::out_of_range("the game's levels are not made for this layout");
}

}  // namespace

// Gives the layouts in the order of their tables: Dvorak, Colemak, Colemak-DH and Workman. The US
// layout is not among them although the game has levels for it, so code that wants every layout it
// can ask layout_word for has to add that one itself. A layout from this list can be passed to the
// two lookups below with any level from 1 to 16.
std::span<const keyboard::Layout> tabled_layouts() {
    // The array turns into a span without being copied. The span owns nothing, but it stays valid
    // for the whole run, since the array it points at has static storage, and its const elements
    // keep a caller from changing the list that row_of searches.
    return layouts;
}

// Serves layout_word for every layout but the US one; asked for that one directly, it throws, as
// there is no entry to find. For word 3 of Colemak's level 2 the row is 1 * 16 + 1 = 17 and the
// column 2, which gives "the". The result is a view and owns no characters.
std::string_view tabled_word(keyboard::Layout layout, int level, int number) {
    // Both arguments are worked out before the table is read, so a wrong layout or level throws
    // first. The word number is not compared with anything here: 1 to 40 become columns 0 to 39,
    // and a number outside that range goes on to the table as the column that place makes of it,
    // 40 for word 41.
    return word_table.at(row_of(layout, level), place(number));
}

std::string_view tabled_drill_line(keyboard::Layout layout, int level, int number) {
    // Goes through the same row_of as the words, so the drill lines of a level and its word list
    // always come from the same layout and level, and a layout or level that one lookup turns away
    // is turned away by the other too. A change to how rows are numbered therefore needs to be
    // made in all_rows and row_of, and not here.
    return drill_table.at(row_of(layout, level), place(number));
}

}  // namespace game
