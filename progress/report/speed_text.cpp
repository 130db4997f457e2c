// The speed map's lines. Every line fits in 80 columns, a bound of four
// digits in the legend included.
#include "progress/report/speed_text.h"

#include "progress/report/keyboard_picture.h"
#include "progress/report/text_figures.h"

namespace progress {

namespace {

// Writes the report's part on typing speed by key: the typical speed, the shaded keyboard, its
// legend and the slowest keys. write_speed_map leads, and stops after one line when the scale has
// no typical speed, so the helpers run only once there is one. Shades and legend draw on the same
// report.speed_scale, and a key's speed is found by key_index, which needs report.speeds in the
// order of the layout's table.
Heat speed_heat_of_key(const Report& report, const keyboard::LayoutKey& key) {
    return speed_heat(report.speeds[key_index(report.keyboard.layout, key)], report.speed_scale);
}

void write_legend(std::string& out, const SpeedScale& scale, const TextPen& pen) {
    // The bounds are read from highest to lowest: 300, 240 and 180 would give "300 or more", "240
    // to 300", "180 to 240" and "under 180".
    const std::array<int, 3>& bounds = scale.lower_bounds;
    const std::array<std::string, 4> texts = {
        format("%d or more", bounds[0]), format("%d to %d", bounds[1], bounds[0]),
        format("%d to %d", bounds[2], bounds[1]), format("under %d", bounds[2])};
    out += shade_legend(pen, {texts[0], texts[1], texts[2], texts[3]}, "per minute");
    out += format("(no shade: fewer than %d times to type kept)\n",
                  static_cast<int>(least_timed_keys));
}

void write_slowest_keys(std::string& out, const Report& report, const TextPen& pen) {
    out += format("Slowest keys, of those with %d times to type or more:\n",
                  static_cast<int>(least_timed_keys));
    for (const KeySpeed& speed : report.slowest_keys) {
        // Speed and mean time are read without a check, so slowest_keys may hold only keys that
        // have both.
        out += "  " + pad(key_label(pen, key_character(*speed.key)), 6) +
               format("%5.0f per minute  %6.0f ms on average, %s times\n",
                      static_cast<double>(*speed.characters_per_minute()),
                      static_cast<double>(*speed.mean_time_ms()), count_text(speed.timed).c_str());
    }
}

}  // namespace

void write_speed_map(std::string& out, const Report& report, const TextPen& pen) {
    const std::optional<float> typical = report.speed_scale.typical_characters_per_minute;
    if (!typical) {
        out += format("Speed per key: none yet, no key has %d times to type kept.\n",
                      static_cast<int>(least_timed_keys));
        return;
    }
    out += format("Speed per key in characters per minute, against the typical key's %.0f:\n",
                  static_cast<double>(*typical));
    out += keyboard_picture(pen, report.keyboard.layout, [&](const keyboard::LayoutKey& key) {
        return speed_heat_of_key(report, key);
    });
    write_legend(out, report.speed_scale, pen);
    out += "\n";
    write_slowest_keys(out, report, pen);
}

}  // namespace progress
