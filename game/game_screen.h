// The screens of the game. Each screen is one function that draws, reads
// keys and names the screen that follows; the game loop runs them.
#pragma once

namespace game {

enum class GameScreen {
    // Start-up and instructions.
    title_sequence,
    start_prompt,
    instructions_page_1,
    instructions_page_2,
    instructions_page_3,
    instructions_page_4,
    // The menu, which also asks for the player name and the skill level.
    main_menu,
    // Level flow.
    level_entry,
    finger_guide_page,
    after_letter_branch,
    congratulations_page,
    // Opening exercises and the word practice page.
    exercise_1,
    exercise_2,
    exercise_3,
    exercise_4,
    word_practice_page,
    // Letter section.
    letter_introduction,
    letter_race,
    letter_results,
    // Word section.
    word_introduction,
    word_additional_instructions,
    word_race,
    word_results,
    // The end of a level.
    replay_question,
    advance_offer,
    top_ten_table,
    // The program ends.
    program_end,
};

}  // namespace game
