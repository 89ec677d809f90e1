/*
 * Gives the arithmetic, parsing and text methods of document_class fixed results: zeros,
 * default-made fractions and empty texts, whatever the arguments. The const methods share no state
 * and can be called in any order.
 */
#include "shell/document.h"

// Placeholder definitions until this subsystem lands.

double document_class::NOD(double, double) const { return 0; }
double document_class::NOK(double, double) const { return 0; }
// The result is the caller's own object, not a copy: it refers to f, unchanged, and is valid only
// as long as f is.
fraction& document_class::reduce(fraction& f) const { return f; }
fraction document_class::multiplication(const fraction&, const fraction&, bool) const { return {}; }
fraction document_class::division(const fraction&, const fraction&, bool) const { return {}; }
fraction document_class::summa(const fraction&, const fraction&, bool) const { return {}; }
fraction document_class::subtraction(const fraction&, const fraction&, bool) const { return {}; }
fraction document_class::prepare3(const QString&) const { return {}; }
fraction document_class::convert_decimal(const QString&) const { return {}; }
QString document_class::convert_fraction(const fraction&) const { return {}; }
double document_class::ml_round_check(double, double) const { return 0; }
double document_class::m_DP_round_check(double) const { return 0; }
QString document_class::displayed_value(double) const { return {}; }
