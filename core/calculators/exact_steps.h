#pragma once

#include "numbers/fraction.h"
#include "numbers/fraction_ops.h"
#include "numbers/number_rules.h"
#include "numbers/number_text.h"

#include <QString>
#include <limits>

// Exact arithmetic for the calculators: every operation reduces its result, and the first
// invalid fraction (a value outside the arithmetic range) is remembered, so a formula reads
// as a list of steps and is checked once at its end. Once a step failed, later steps are not
// run: the invalid value is never handed to the arithmetic again.
class exact_steps {
  public:
    explicit exact_steps(const number_rules& rules) : m_rules(rules) {}

    fraction mul(const fraction& a, const fraction& b) {
        return m_ok ? keep(multiply(a, b, true, m_rules.limit)) : invalid();
    }
    fraction div(const fraction& a, const fraction& b) {
        return m_ok ? keep(divide(a, b, true, m_rules.limit)) : invalid();
    }
    fraction add(const fraction& a, const fraction& b) {
        return m_ok ? keep(::add(a, b, true, m_rules.limit)) : invalid();
    }
    fraction sub(const fraction& a, const fraction& b) {
        return m_ok ? keep(subtract(a, b, true, m_rules.limit)) : invalid();
    }
    // A unit factor or multiplier text read exactly.
    fraction constant(const QString& text) { return m_ok ? keep(m_rules.read(text)) : invalid(); }

    bool ok() const { return m_ok; }

  private:
    fraction keep(const fraction& f) {
        if (!f.is_valid()) m_ok = false;
        return f;
    }
    static fraction invalid() { return {std::numeric_limits<double>::quiet_NaN(), 0}; }

    const number_rules& m_rules;
    bool m_ok = true;
};

// A value as range checks see it: the writer's text of the fraction, read back as a number.
inline double checked_value(const number_rules& rules, const fraction& f) {
    return read_number(rules.write(f));
}
