#include "accessibility.h"
#include "announcer.h"
#include "display_field.h"
#include "display_surface.h"
#include "document.h"
#include "scene.h"
#include "screen_controls.h"

#include <QAccessible>

// What a screen reader is told of the changes a person does not move the focus to (a
// failure, a clear, a restored or computed value), and where the window says it is.

void document_class::announce(const QString& text) {
    if (!m_announcer) m_announcer = new announcer(m_display);
    m_announcer->announce(text);
}

QString document_class::spoken_field_name(int row) const {
    display_field* f = form_ui().ma_textFields.value(row).value(0);
    QAccessibleInterface* spoken = f ? QAccessible::queryAccessibleInterface(f) : nullptr;
    return spoken ? spoken->text(QAccessible::Name).trimmed() : QString();
}

// The shown rows that hold a value, as "Age 30, Weight 160".
QString document_class::spoken_fields() const {
    QStringList parts;
    for (int row = 0; row < field_count(); ++row)
        if (const QString text = field_text(row); !text.isEmpty())
            parts << spoken_field_name(row) + " " + text;
    return parts.join(", ");
}

QString document_class::with_fields(const QString& opening) const {
    const QString fields = spoken_fields();
    return fields.isEmpty() ? opening : opening + ": " + fields;
}

// The first row a calculation counts as missing: an empty row other than inches (which read
// as 0) and, on the BMI screen, other than the one of BMI and weight that is worked out from
// the other.
int document_class::first_missing_row() const {
    const auto& rows = form().rows;
    const auto lockable_filled = [&](int skip) {
        for (int row = 0; row < field_count(); ++row)
            if (row != skip && rows[size_t(row)].lockable && !field_text(row).isEmpty())
                return true;
        return false;
    };
    for (int row = 0; row < field_count(); ++row) {
        const form_row& r = rows[size_t(row)];
        if (!field_text(row).isEmpty() || r.empty_is_zero) continue;
        if (r.lockable && lockable_filled(row)) continue;
        return row;
    }
    return -1;
}

void document_class::announce_failure(const QString& failure, bool missing) {
    const QString said = spoken_html(failure);
    const int row = missing ? first_missing_row() : -1;
    announce(row >= 0 ? said + ": " + spoken_field_name(row) : said);
}

void document_class::name_window() {
    QString screen;
    if (scene::is_calculator(nav.mg_scene)) {
        static constexpr std::array<message, 3> short_names{message::tdee_short, message::bmr_short,
                                                            message::bmi_short};
        screen = msg(short_names[size_t(nav.mg_scene - scene::tdee)]).trimmed();
    } else if (nav.mg_scene == scene::settings) {
        screen = msg(nav.mg_settings ? message::settings : message::about_tab).trimmed();
    }
    const QString app = QStringLiteral("Caldrano");
    m_display->setWindowTitle(screen.isEmpty() ? app : screen + QStringLiteral(" — ") + app);
}

// A screen reader speaks the app in its language: the application's locale follows it.
void document_class::follow_language() {
    const QLocale spoken = language_locale(prefs.mg_language);
    if (QLocale() == spoken) return;
    QLocale::setDefault(spoken);
    m_display->setLocale(spoken);
}
