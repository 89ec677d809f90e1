#pragma once

#include <QObject>

class document_class;

// A physical keyboard on the calculator screens: digits and "." type, Backspace is "←",
// Delete is "CE", Escape is "C" and Enter is Calculate, each through the dispatcher as if the
// key on screen had been pressed. In the result view Escape only returns to the keypad. On a
// list the keys that type are the list's own.
class calculator_keyboard : public QObject {
    Q_OBJECT
  public:
    calculator_keyboard(document_class& doc, QObject* watched);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    document_class& doc_;
};
