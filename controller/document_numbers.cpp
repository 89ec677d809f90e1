/*
 * Forwards each call to a free function and supplies the settings held in result: mg_nMax for
 * fraction arithmetic and for reading decimals, mg_round or mg_DP_round together with mg_max_round
 * for rounding. They are read at every call, so a changed setting applies from the next one.
 */
#include "document.h"
#include "numbers/decimal.h"
#include "numbers/fraction_ops.h"

// The controller's number operations: the pure functions of numbers/ with the controller's
// limit and precisions.

double document_class::NOD(double a, double b) const {
    return nod(a, b);
}
double document_class::NOK(double a, double b) const {
    return nok(a, b);
}
fraction& document_class::reduce(fraction& f) const {
    // The leading :: is needed: a plain reduce(f) would find this member first and call itself
    // without end.
    return ::reduce(f);
}

fraction document_class::multiplication(const fraction& a, const fraction& b, bool r) const {
    return multiply(a, b, r, result.mg_nMax);
}

// recalculate() calls this with r true to get the screen's size per design unit, such as the
// height over 640.
fraction document_class::division(const fraction& a, const fraction& b, bool r) const {
    return divide(a, b, r, result.mg_nMax);
}

fraction document_class::summa(const fraction& a, const fraction& b, bool r) const {
    return add(a, b, r, result.mg_nMax);
}

fraction document_class::subtraction(const fraction& a, const fraction& b, bool r) const {
    return subtract(a, b, r, result.mg_nMax);
}

fraction document_class::prepare3(const QString& text) const {
    // Goes through the member, so both names read text under the same limit.
    return convert_decimal(text);
}

fraction document_class::convert_decimal(const QString& text) const {
    return read_decimal(text, result.mg_nMax);
}

QString document_class::convert_fraction(const fraction& f) const {
    return write_decimal(f, {double(result.mg_round), result.mg_max_round});
}

double document_class::ml_round_check(double a, double b) const {
    return round_quotient(a, b, {double(result.mg_round), result.mg_max_round});
}

double document_class::m_DP_round_check(double x) const {
    // Takes mg_DP_round where ml_round_check takes mg_round; mg_max_round serves both.
    return display_round(x, result.mg_DP_round, result.mg_max_round);
}

QString document_class::displayed_value(double x) const {
    // Must pass the same two settings as m_DP_round_check, or the text and the rounded number
    // could differ.
    return displayed_text(x, result.mg_DP_round, result.mg_max_round);
}
