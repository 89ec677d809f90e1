// libFuzzer target over the settings file's reader and writer. Whatever a file holds, the
// values read are in range; writing them and reading the line back gives the same values;
// no input hangs the reader (libFuzzer's -timeout).
#include "settings/settings_format.h"
#include "texts/languages.h"

#include <QString>
#include <cmath>
#include <cstdint>

namespace {

void require(bool condition) {
    if (!condition) __builtin_trap();
}

bool within(double v, double low, double high) {
    return v >= low && v <= high;
}

void require_in_range(const settings_values& v) {
    require(within(v.bgcolor, 0, 6));
    require(within(v.language, 0, language_count - 1));
    require(within(v.places, 0, 8));
    static const int highest[4] = {1, 1, 1, 4};
    for (size_t k = 0; k < 4; ++k)
        require(within(v.format[k], 0, highest[k]));
    require(within(v.age, 0, 999));
    for (double x : {v.weight, v.height1, v.height2})
        require(within(x, 0, 999));
    require(within(v.bmi, 0, 300));
}

bool same(const settings_values& a, const settings_values& b) {
    return a.bgcolor == b.bgcolor && a.language == b.language && a.places == b.places &&
           a.format == b.format && a.age == b.age && a.weight == b.weight &&
           a.height1 == b.height1 && a.height2 == b.height2 && a.bmi == b.bmi &&
           a.selectable == b.selectable;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    settings_values read;
    read_settings_line(text, read);
    require_in_range(read);

    settings_values again;
    read_settings_line(settings_line(read), again);
    require(same(read, again));
    return 0;
}
