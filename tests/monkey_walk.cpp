/*
 * Plays random input into a running app and tests fixed rules after each step. The constructor
 * seeds the generator, takes over URL opening and starts the app; run() then repeats an action, a
 * settle, a count and a round of checks. Actions leave their description in last_action_ and
 * captured URLs in opened_urls_, which the checks read through violation() and check_page(). The
 * free functions at the end read process memory from /proc and share no state with the walk.
 */
#include "monkey_walk.h"
#include "display_field.h"
#include "display_surface.h"
#include "drop_list.h"
#include "scene.h"
#include "texts/language_table.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QTest>
#include <malloc.h>
#include <unistd.h>

namespace {

// The devices' language codes, one per language of the catalogue.
QStringList language_codes() {
    QStringList codes;
    for (const language_row& row : language_rows())
        codes << QString::fromLatin1(row.code);
    return codes;
}
// Filled during static initialisation, so language_rows() has to work before the application
// object exists.
const QStringList languages = language_codes();
// The constructor and destructor both loop over this list, so a scheme added here is both taken
// over and given back.
const QStringList schemes{"mailto", "http", "https"};
constexpr int kept_violations = 10;

// The visible widgets of type T on the display that take a press.
template <typename T> QList<T*> shown(QWidget* display) {
    // findChildren searches the whole tree below the display, and isVisible() is false for a
    // widget whose parent is hidden, so controls on hidden panels drop out.
    QList<T*> out;
    for (T* w : display->findChildren<T*>())
        if (w->isVisible() && w->isEnabled()) out << w;
    return out;
}

} // namespace

// Folds the 64-bit seed into 32 bits by mixing its upper half into the lower. Seed 1 stays 1,
// while 0x100000001 gives 1 ^ 1 = 0 and so repeats the walk of seed 0.
monkey_walk::monkey_walk(quint64 seed, result_pane_kind pane)
    : random_(quint32(seed ^ (seed >> 32))) {
    // Qt calls the handler by its name, so capture_url must stay a slot that takes a QUrl.
    for (const QString& s : schemes)
        QDesktopServices::setUrlHandler(s, this, "capture_url");
    // This is the first draw from the generator. An extra draw before or after it shifts every
    // later choice, and a known seed then gives a different walk.
    const QString language = languages[random_.bounded(int(languages.size()))];
    app_ = std::make_unique<app_fixture>(language);
    // The pane kind is set between make() and start(): start() keeps the controller that make()
    // built, so the choice is in place before the first screen is shown.
    app_->make().m_result_pane_kind = pane;
    doc_ = &app_->start();
}

// The handlers belong to the whole process and point at this object, so they must go before it
// does.
monkey_walk::~monkey_walk() {
    for (const QString& s : schemes)
        QDesktopServices::unsetUrlHandler(s);
}

void monkey_walk::capture_url(const QUrl& url) {
    // The fully encoded form keeps blanks as %20, which the mail pattern in check_page() relies
    // on.
    opened_urls_ << url.toString(QUrl::FullyEncoded);
}

// Counts, violations and screens add up over several calls, so a long walk can be run in portions.
void monkey_walk::run(qint64 actions) {
    for (qint64 i = 0; i < actions; ++i) {
        act();
        // Queued events must run first, or the checks would see a screen halfway through its
        // change.
        settle();
        // Counted before check(), so what the checks find after the first action is reported as
        // action 1.
        ++actions_;
        screens_seen_ << doc_->nav.mg_scene;
        check();
    }
}

void monkey_walk::act() {
    // The draw is 0 to 99, so the bounds give shares of 55% presses, 15% list picks, 25% keys and
    // 5% resizes. A draw of 70, for example, is the first that goes to press_key().
    const int kind = random_.bounded(100);
    if (kind < 55)
        press_control();
    else if (kind < 70)
        pick_in_list();
    else if (kind < 95)
        press_key();
    else
        resize_window();
}

// A press of a button or a tap on a field or a list, where the user sees one.
void monkey_walk::press_control() {
    // All three kinds go into one list, so each shown control has the same chance, whatever its
    // kind.
    QList<QWidget*> targets;
    for (QAbstractButton* b : shown<QAbstractButton>(doc_->m_display))
        targets << b;
    for (display_field* f : shown<display_field>(doc_->m_display))
        targets << f;
    for (drop_list* l : shown<drop_list>(doc_->m_display))
        targets << l;
    // Every screen shows something to press; a walk left with nothing would only idle.
    if (targets.isEmpty()) return violation("nothing on the screen to press");
    QWidget* w = targets[random_.bounded(int(targets.size()))];
    last_action_ = "press " + w->objectName();
    QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
}

// Opens a list with a press and picks one of its rows with a press in the open list.
void monkey_walk::pick_in_list() {
    const QList<drop_list*> lists = shown<drop_list>(doc_->m_display);
    // Without a list the action becomes a plain press, so the step still does something.
    if (lists.isEmpty()) return press_control();
    drop_list* list = lists[random_.bounded(int(lists.size()))];
    // An empty list offers no row to draw.
    if (list->count() == 0) return;
    QTest::mouseClick(list, Qt::LeftButton, {}, list->rect().center());
    // Lets the opened list appear before its view is examined.
    settle();
    const int row = random_.bounded(list->count());
    last_action_ = QString("pick %1 in %2").arg(row).arg(list->objectName());
    QAbstractItemView* view = list->view();
    // The press may not have opened the list; without a visible view there is no row to click.
    if (!list->is_open() || !view || !view->isVisible()) return;
    const QModelIndex index = view->model()->index(row, list->modelColumn());
    // Brings the row into the viewport first, since the click below goes to the place where the
    // row is drawn.
    view->scrollTo(index);
    const QRect r = view->visualRect(index);
    // A row without an area cannot be clicked. The list is closed so that it does not stay open
    // over the next action.
    if (r.isEmpty()) return list->close();
    // visualRect() is in viewport coordinates, so the click must go to the viewport and not to the
    // view itself.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, r.center());
}

void monkey_walk::press_key() {
    // The letter and the minus are there because number fields must not take them; check_fields()
    // would report them in a field's text.
    static const QList<Qt::Key> keys{
        Qt::Key_0,      Qt::Key_1,         Qt::Key_5,      Qt::Key_9,      Qt::Key_Period,
        Qt::Key_Comma,  Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_Return, Qt::Key_Enter,
        Qt::Key_Escape, Qt::Key_Tab,       Qt::Key_Up,     Qt::Key_Down,   Qt::Key_Left,
        Qt::Key_Right,  Qt::Key_Space,     Qt::Key_A,      Qt::Key_Minus,  Qt::Key_Back};
    Qt::Key key = keys[random_.bounded(int(keys.size()))];
    // Back on the start screen leaves the app, which would end the walk; its own test covers it.
    if (key == Qt::Key_Back && doc_->nav.mg_scene == scene::start) key = Qt::Key_Escape;
    // The key code is written in hexadecimal: Key_A appears as "key 41" and Key_Escape as "key
    // 1000000".
    last_action_ = "key " + QString::number(int(key), 16);
    // Keys go where a user's typing would go, and to the display when nothing has the focus.
    QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : doc_->m_display;
    QTest::keyClick(target, key);
}

void monkey_walk::resize_window() {
    // Each side lies between 240 and 1439, as bounded(1200) yields 0 to 1199.
    const QSize size(240 + random_.bounded(1200), 240 + random_.bounded(1200));
    last_action_ = QString("resize %1x%2").arg(size.width()).arg(size.height());
    doc_->m_display->resize(size);
}

void monkey_walk::check() {
    check_history();
    check_fields();
    check_period_key();
    check_preferences();
    check_page();
}

// Counts every violation but keeps the text of the first ten, so a rule broken at each step cannot
// fill the memory. The two texts are inserted by one arg() call, so a "%20" inside a reported URL
// is not taken for a place marker.
void monkey_walk::violation(const QString& what) {
    ++violations_;
    if (first_violations_.size() < kept_violations)
        first_violations_ << QString("action %1 (%2): %3").arg(actions_).arg(last_action_, what);
}

// Each calculator keeps at most 25 calculations, and its text has one entry for each.
void monkey_walk::check_history() {
    // Histories are looked up under 1 to 3; index 0 is left out, and the size test guards against
    // a shorter container.
    for (int s = 1; s <= 3 && s < doc_->hist.ma_mg_history.size(); ++s) {
        const qsizetype kept = doc_->hist.ma_mg_history[s].size();
        if (kept > doc_->hist.mg_history_max) violation(QString("%1 calculations kept").arg(kept));
        // Counts delimiters, so each entry must bring exactly one: three calculations need three
        // delimiters, not two between them. A missing text counts as 0 entries.
        const qsizetype entries = doc_->hist.mg_history.value(s).count(doc_->hist.mg_delimiter);
        if (entries != kept)
            violation(
                QString("history text of %1 entries for %2 calculations").arg(entries).arg(kept));
    }
}

// Fields hold number text alone: digits and at most one ".", none in feet or inches.
void monkey_walk::check_fields() {
    if (doc_->nav.mg_scene < 1 || doc_->nav.mg_scene > 3) return;
    // Accepts unfinished input too: "", "5", "5.", ".5" and "." match, while "1.2.3" and "-1" do
    // not.
    static const QRegularExpression number_text(R"(^\d*\.?\d*$)");
    const bool feet_and_inches = doc_->input.mga_format[1] == 0;
    for (display_field* f : doc_->m_display->findChildren<display_field*>()) {
        if (!f->isVisible() || !f->objectName().startsWith("field_")) continue;
        const QString text = f->text();
        if (!number_text.match(text).hasMatch())
            violation(QString("%1 holds \"%2\"").arg(f->objectName(), text));
        // Takes the single digit after "field_": "field_3_0" gives row 3. A name without a digit
        // there gives 0, which no rule below concerns.
        const int row = f->objectName().mid(6, 1).toInt();
        if (feet_and_inches && (row == 2 || row == 3) && text.contains('.'))
            violation(QString("%1 (feet or inches) holds \"%2\"").arg(f->objectName(), text));
    }
}

// The "." key takes a press only where the focused field may take a period.
void monkey_walk::check_period_key() {
    if (doc_->nav.mg_scene < 1 || doc_->nav.mg_scene > 3 || !doc_->result.mg_keyboard) return;
    for (QAbstractButton* key : doc_->m_display->findChildren<QAbstractButton*>()) {
        if (!key->isVisible() || key->text() != ".") continue;
        const int row = doc_->nav.mg_selected_index1;
        QString text;
        // With no such field the text stays empty, and the key is then judged by the row alone.
        if (auto* f = doc_->m_display->findChild<display_field*>(QString("field_%1_0").arg(row)))
            text = f->text();
        // Row 3 in feet and inches expects a disabled key. In row 1, "72" expects an enabled key
        // and "72.5" a disabled one.
        const bool feet_or_inches = doc_->input.mga_format[1] == 0 && (row == 2 || row == 3);
        const bool may_take = !feet_or_inches && !text.contains('.');
        if (key->isEnabled() != may_take)
            violation(QString("\".\" key %1 on row %2 holding \"%3\"")
                          .arg(key->isEnabled() ? "enabled" : "disabled")
                          .arg(row)
                          .arg(text));
    }
}

void monkey_walk::check_preferences() {
    const auto within = [](int v, int low, int high) { return v >= low && v <= high; };
    if (!within(doc_->prefs.mg_language, 0, language_count - 1))
        violation(QString("language %1").arg(doc_->prefs.mg_language));
    if (!within(doc_->prefs.mg_DP_max, 0, 8))
        violation(QString("decimal places %1").arg(doc_->prefs.mg_DP_max));
    if (!within(doc_->prefs.mg_bgcolor, 0, 6))
        violation(QString("theme %1").arg(doc_->prefs.mg_bgcolor));
    // The highest value of each choice, by index: the first three are 0 or 1, the fourth runs from
    // 0 to 4. A new option needs its bound raised here.
    static const int highest[4] = {1, 1, 1, 4};
    for (int k = 0; k < 4; ++k)
        if (!within(doc_->input.mga_format[size_t(k)], 0, highest[k]))
            violation(QString("choice %1 is %2").arg(k).arg(doc_->input.mga_format[size_t(k)]));
}

// The page names no address, and every mail opened has the mail URL's shape (as the URL
// opener gets it, with the blanks encoded).
void monkey_walk::check_page() {
    // Looks for "://", src= and href= attributes, CSS url( and @import in any letter case, also
    // with blanks before the "=" or "(".
    static const QRegularExpression address(R"((://|\bsrc\s*=|\bhref\s*=|url\s*\(|@import))",
                                            QRegularExpression::CaseInsensitiveOption);
    if (address.match(doc_->result.ml_page).hasMatch()) violation("the page holds an address");
    // The body may hold the listed plain characters or escapes with capital hex digits: "%2F"
    // passes, while "%2f", a raw blank or a further "&" fails.
    static const QRegularExpression mail(R"(^mailto:%20\?subject=Caldrano%20Calculator&body=)"
                                         R"((?:[A-Za-z0-9\-_.!~*'()]|%[0-9A-F]{2})*$)");
    for (const QString& url : opened_urls_)
        if (url.startsWith("mailto") && !mail.match(url).hasMatch())
            violation("mail URL " + url.left(80));
    // Emptied after each check, so a URL is judged once, right after the action that opened it.
    opened_urls_.clear();
}

// The second number in statm is the resident size in pages. With 4096-byte pages, 25,000 pages
// give 25,000 * 4 = 100,000 KiB.
qint64 resident_kib() {
    QFile statm("/proc/self/statm");
    if (!statm.open(QIODevice::ReadOnly)) return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toLongLong() * (sysconf(_SC_PAGESIZE) / 1024) : 0;
}

namespace {

// A field of a /proc file of pid ("Rss:", "Pss:"), in KiB; 0 for a process gone meanwhile.
qint64 proc_kib(qint64 pid, const char* file, const QByteArray& field) {
    QFile f(QString("/proc/%1/%2").arg(pid).arg(QLatin1String(file)));
    if (!f.open(QIODevice::ReadOnly)) return 0;
    // The colon in the field name keeps "Pss:" from matching longer names such as "Pss_Anon:".
    // From "Rss:   1234 kB" the name and blanks are cut, leaving 1234.
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith(field))
            return line.mid(field.size()).trimmed().split(' ')[0].toLongLong();
    return 0;
}

// The parent of pid, from its stat line (after the command's closing parenthesis).
qint64 parent_of(const QString& pid) {
    QFile f("/proc/" + pid + "/stat");
    if (!f.open(QIODevice::ReadOnly)) return -1;
    const QByteArray stat = f.readAll();
    // The command name may itself hold blanks and parentheses, so the split starts after the last
    // ")". In "12 (a b) S 7 ..." the rest is "S 7 ...", and item 1 is the parent, 7.
    const QList<QByteArray> rest = stat.mid(stat.lastIndexOf(')') + 2).split(' ');
    return rest.size() > 1 ? rest[1].toLongLong() : -1;
}

} // namespace

tree_memory process_tree_memory() {
    // Groups all processes by parent in one pass. A process whose stat file cannot be read lands
    // under -1, which the walk from this process does not reach.
    QHash<qint64, QList<qint64>> children;
    for (const QString& name : QDir("/proc").entryList(QDir::Dirs)) {
        bool number = false;
        const qint64 pid = name.toLongLong(&number);
        if (number) children[parent_of(name)] << pid;
    }
    tree_memory m;
    const qint64 self = ::getpid();
    m.own_rss = proc_kib(self, "smaps_rollup", "Rss:");
#if defined(__GLIBC__)
    m.own_heap = qint64(mallinfo2().uordblks / 1024);
#endif
    m.tree_pss = proc_kib(self, "smaps_rollup", "Pss:");
    // The list grows while it is walked, so descendants at every depth are reached: with children
    // A and B and a grandchild C below A, it goes from A, B to A, B, C. The loop uses an index
    // because appending may move the elements.
    QList<qint64> below = children.value(self);
    for (qsizetype i = 0; i < below.size(); ++i) {
        m.engine_rss += proc_kib(below[i], "smaps_rollup", "Rss:");
        m.tree_pss += proc_kib(below[i], "smaps_rollup", "Pss:");
        ++m.engine_processes;
        below += children.value(below[i]);
    }
    return m;
}
