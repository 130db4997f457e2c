// The days of the records that the report probes write: a moment some days
// before today, in the school day.
#pragma once

#include <chrono>

#include "console/clock.h"

namespace probe {

// `days_ago` days before `today`, `minutes` after eight in the morning.
inline console::LocalTime day_before(const console::LocalTime& today, int days_ago, int minutes) {
    using namespace std::chrono;
    const year_month_day date{sys_days{year{today.year} / today.month / today.day} -
                              days{days_ago}};
    return {static_cast<int>(date.year()),
            static_cast<int>(static_cast<unsigned>(date.month())),
            static_cast<int>(static_cast<unsigned>(date.day())),
            8 + minutes / 60,
            minutes % 60,
            0,
            0};
}

}  // namespace probe
