#pragma once

#include "numbers/fraction.h"
#include "numbers/number_text.h"
#include "shell/document.h"

#include <QString>
#include <limits>

// Exact arithmetic for the calculators: every operation reduces its result, and the first
// invalid fraction (a value outside the arithmetic range) is remembered, so a formula reads
// as a list of steps and is checked once at its end. Once a step failed, later steps are not
// run: the invalid value is never handed to the arithmetic again.
class exact_steps {
  public:
    explicit exact_steps(const document_class& doc) : m_doc(doc) {}

    fraction mul(const fraction& a, const fraction& b) {
        return m_ok ? keep(m_doc.multiplication(a, b, true)) : invalid();
    }
    fraction div(const fraction& a, const fraction& b) {
        return m_ok ? keep(m_doc.division(a, b, true)) : invalid();
    }
    fraction add(const fraction& a, const fraction& b) {
        return m_ok ? keep(m_doc.summa(a, b, true)) : invalid();
    }
    fraction sub(const fraction& a, const fraction& b) {
        return m_ok ? keep(m_doc.subtraction(a, b, true)) : invalid();
    }
    // A unit factor or multiplier text read exactly.
    fraction constant(const QString& text) {
        return m_ok ? keep(m_doc.convert_decimal(text)) : invalid();
    }

    bool ok() const { return m_ok; }

  private:
    fraction keep(const fraction& f) {
        if (!f.is_valid()) m_ok = false;
        return f;
    }
    static fraction invalid() { return {std::numeric_limits<double>::quiet_NaN(), 0}; }

    const document_class& m_doc;
    bool m_ok = true;
};

// The text of the shown field of a form row; a row without a control reads as empty.
inline QString shown_field_text(const document_class& doc, int row) {
    return doc.field_text(row);
}

// Writes into the shown field of a form row without announcing a change.
inline void set_shown_field_text(document_class& doc, int row, const QString& text) {
    doc.set_field_text(row, text);
}

// A value as range checks see it: the writer's text of the fraction, read back as a number.
inline double checked_value(const document_class& doc, const fraction& f) {
    return read_number(doc.convert_fraction(f));
}
