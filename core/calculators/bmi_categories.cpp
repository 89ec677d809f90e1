/*
 * Places an unrounded BMI in its category and gives the wording for categories and bounds, all
 * from the header's shared bounds.
 */
#include "bmi_categories.h"

bmi_category category_of(double bmi) {
    if (bmi < bmi_category_bounds[0]) return bmi_category::underweight;
    if (bmi < bmi_category_bounds[1]) return bmi_category::healthy;
    if (bmi < bmi_category_bounds[2]) return bmi_category::overweight;
    return bmi_category::obese;
}

message category_message(bmi_category category) {
    // In the enum's order, since the category's number is the index.
    constexpr message messages[] = {message::underweight, message::healthy_weight,
                                    message::overweight, message::obese};
    return messages[int(category)];
}

QString bound_text(double bound) {
    return QString::number(bound);
}
