// Error rates by key and finger. A key's rate is its wrong keys over all
// keys typed while one of its characters was due; keys typed where no
// character was due (past the end of a line) belong to no key. The counts
// are added as they are read, kept at the highest count.
#include "progress/report/report_model.h"

#include <algorithm>
#include <cmath>

#include "progress/report/median.h"
#include "progress/store/stored_figures.h"

namespace progress {

// Turns a history into the finished figures of the report. build_report drives it: counts per
// character are summed into keys, and the keys then feed both the fingers and the worst keys,
// while sessions and trend rows each give a chart scale. The list of keys keeps the order of the
// layout's table, so key_index finds a key's entry in it. Rates are not stored but worked out from
// the two counts when asked for, and are absent where nothing was typed.
std::optional<double> KeyErrors::rate() const {
    if (typed == 0) {
        return std::nullopt;
    }
    return static_cast<double>(wrong) * 100.0 / static_cast<double>(typed);
}

Heat heat_of(const KeyErrors& errors) {
    const std::optional<double> rate = errors.rate();
    if (!rate) {
        return Heat::not_typed;
    }
    // A rate on a bound belongs to the worse step: 1 wrong of 50 is exactly 2 % and gives fair,
    // not good.
    return *rate < 2 ? Heat::good : *rate < 5 ? Heat::fair : *rate < 10 ? Heat::poor : Heat::bad;
}

bool Report::keys_typed() const {
    return std::any_of(keys.begin(), keys.end(),
                       [](const KeyRate& key) { return key.errors.typed > 0; });
}

namespace {

std::vector<KeyRate> key_rates(const History& history, keyboard::Layout layout) {
    std::vector<KeyRate> rates;
    for (const keyboard::LayoutKey& key : keyboard::layout_keys(layout)) {
        // Every key gets an entry, typed or not, before any count is added, since the loop below
        // addresses the entries by key_index.
        rates.push_back({&key, {}});
    }
    for (std::size_t code = 0; code < history.characters.size(); ++code) {
        // The position in history.characters is the character's code. Characters on the same key
        // add up in one entry; a code for which key_of finds no key counts for no key and no
        // finger.
        const keyboard::LayoutKey* key = keyboard::key_of(layout, static_cast<unsigned char>(code));
        if (key == nullptr) {
            continue;
        }
        KeyErrors& errors = rates[key_index(layout, *key)].errors;
        const CharacterKeys& keys = history.characters[code];
        errors.typed = added_counts(errors.typed, added_counts(keys.typed_right, keys.typed_wrong));
        errors.wrong = added_counts(errors.wrong, keys.typed_wrong);
    }
    return rates;
}

// Highest rate first; of two equal rates the one with more wrong keys; the
// layout's order after that. Keys typed too few times are not ranked.
std::vector<KeyRate> worst_of(const std::vector<KeyRate>& keys) {
    std::vector<KeyRate> worst;
    std::copy_if(keys.begin(), keys.end(), std::back_inserter(worst), [](const KeyRate& key) {
        // A key with 6 wrong of 12 is left out despite its 50 %, while 1 wrong of 20 is ranked
        // with 5 %.
        return key.errors.wrong > 0 && key.errors.typed >= worst_key_least_typed;
    });
    std::stable_sort(worst.begin(), worst.end(), [](const KeyRate& a, const KeyRate& b) {
        // Both rates exist because the filter above passed only keys typed often enough. With
        // equal rates, 2 wrong of 40 comes before 1 of 20.
        const double rate_a = *a.errors.rate(), rate_b = *b.errors.rate();
        return rate_a != rate_b ? rate_a > rate_b : a.errors.wrong > b.errors.wrong;
    });
    // The minimum keeps resize from lengthening a short list with entries whose key is null.
    worst.resize(std::min(worst.size(), worst_key_count));
    return worst;
}

std::vector<FingerRate> finger_rates(const std::vector<KeyRate>& keys) {
    std::vector<FingerRate> rates;
    for (const Finger finger : keyboard::fingers) {
        FingerRate rate{finger, {}};
        for (const KeyRate& key : keys) {
            if (key.key->finger == finger) {
                // Counts are summed rather than rates averaged, so often typed keys weigh more: 1
                // wrong of 10 and 1 of 90 make 2 %, not the 5.56 % between 10 % and 1.11 %.
                rate.errors.typed = added_counts(rate.errors.typed, key.errors.typed);
                rate.errors.wrong = added_counts(rate.errors.wrong, key.errors.wrong);
            }
        }
        rates.push_back(rate);
    }
    return rates;
}

// Most frequent first, ties in the history's order; only keys typed for a
// character are confusions.
std::vector<Confusion> top_confusions(const std::vector<Confusion>& all) {
    std::vector<Confusion> top;
    // Entries without an expected character must go before the cut to ten; the text form reads
    // that character without checking for it.
    std::copy_if(all.begin(), all.end(), std::back_inserter(top),
                 [](const Confusion& confusion) { return confusion.expected.has_value(); });
    std::stable_sort(top.begin(), top.end(),
                     [](const Confusion& a, const Confusion& b) { return a.times > b.times; });
    top.resize(std::min(top.size(), confusion_count));
    return top;
}

// The figures that are no outliers by the rule of `beyond`.
std::vector<float> within_scale(std::vector<float> figures, auto beyond) {
    // Returning early here also means that the median below is taken of at least five figures,
    // never of an empty list.
    if (figures.size() < outliers_judged_from) {
        return figures;
    }
    const float median = *median_of(figures);
    std::erase_if(figures, [&](float figure) { return beyond(figure, median); });
    return figures;
}

}  // namespace

double speed_top_of(const std::vector<float>& speeds) {
    double top = lowest_speed_top;
    // Speeds of 30, 32, 34, 36 and 90 have the median 34, so 90 lies over the limit of 68 and the
    // top becomes 36. Without speeds the top stays at 10.
    for (const float speed : within_scale(speeds, [](float s, float m) { return s > 2 * m; })) {
        top = std::max(top, double{speed});
    }
    return top;
}

// Error shares, 100 % less the accuracy, are judged.
int accuracy_low_of(const std::vector<float>& accuracies) {
    std::vector<float> shares;
    for (const float accuracy : accuracies) {
        shares.push_back(100 - accuracy);
    }
    int low = highest_accuracy_low;
    // Accuracies of 97, 96, 95, 94 and 60 give shares of 3, 4, 5, 6 and 40; the median 5 sets the
    // limit at 15, so the 60 is dropped and the low end stays at 80.
    for (const float share : within_scale(shares, [](float s, float m) { return s > 2 * m + 5; })) {
        const float accuracy = 100 - share;
        if (accuracy < static_cast<float>(low)) {
            // Rounds down to a ten: 73 gives 70, and a later 65 lowers it to 60. The end only
            // moves down, and not below 0.
            low = std::max(0, static_cast<int>(std::floor(accuracy / 10)) * 10);
        }
    }
    return low;
}

ChartScale chart_scale(const std::vector<ChartSession>& sessions) {
    std::vector<float> speeds, accuracies;
    for (const ChartSession& session : sessions) {
        // Speed and accuracy are tested apart, so a session that has only one of them still counts
        // for that scale.
        if (!session.short_record && session.words_per_minute) {
            speeds.push_back(*session.words_per_minute);
        }
        if (!session.short_record && session.accuracy) {
            accuracies.push_back(*session.accuracy);
        }
    }
    return {speed_top_of(speeds), accuracy_low_of(accuracies)};
}

ChartScale trend_scale(const Trend& trend) {
    std::vector<float> speeds, accuracies;
    for (const TrendRow& row : trend.rows) {
        if (row.median_words_per_minute) {
            speeds.push_back(*row.median_words_per_minute);
        }
        if (const std::optional<double> accuracy = row.accuracy()) {
            accuracies.push_back(static_cast<float>(*accuracy));
        }
    }
    return {speed_top_of(speeds), accuracy_low_of(accuracies)};
}

Report build_report(History history, ReportKeyboard keyboard) {
    Report report;
    report.keyboard = keyboard;
    report.scale = chart_scale(history.latest);
    report.trend = trend_of(history);
    report.trend_scale = trend_scale(report.trend);
    report.streak = streak_of(history);
    report.keys = key_rates(history, keyboard.layout);
    report.worst_keys = worst_of(report.keys);
    report.fingers = finger_rates(report.keys);
    report.confusions = top_confusions(history.confusions);
    report.speeds = key_speeds(history, keyboard.layout);
    report.slowest_keys = slowest_of(report.speeds);
    report.speed_scale = speed_scale_of(report.speeds);
    report.focus = focus_report_of(history);
    // The move comes last because the steps above still read the history.
    report.history = std::move(history);
    return report;
}

}  // namespace progress
