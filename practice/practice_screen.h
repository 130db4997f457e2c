// The screens of keyhaven. Each screen is one function that draws, reads
// keys and names the screen that follows; the program loop runs them.
#pragma once

namespace practice {

enum class PracticeScreen {
    title_screen,
    file_check,
    go_on_prompt,
    practice_stage,
    closing_screen,
    program_end,
};

}  // namespace practice
