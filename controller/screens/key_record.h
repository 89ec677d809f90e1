#pragma once

#include <QString>

// One keypad key as the key table describes it.
struct key_record {
    QString label; // caption and, for every key but Calculate, the command it sends
    int type = 0; // 1 digit, 4 period, 11 backspace, 96 clear entry, 99 clear all, 100 calculate, 0
                  // placeholder
    int enable = 1;
    int width = 0; // design units
    int height = 0;
    QString style; // "btn_style0" Calculate, "btn_style1" digits and ".", "btn_style2" editing keys
};

enum class key_type : int {
    placeholder = 0,
    digit = 1,
    period = 4,
    backspace = 11,
    clear_entry = 96,
    clear_all = 99,
    calculate = 100,
};
