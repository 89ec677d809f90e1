#pragma once

#include "test_support.h"

#include <QObject>
#include <QRandomGenerator>
#include <QSet>
#include <QStringList>
#include <QUrl>
#include <memory>

// A seeded random walk through the app as a user would go: presses of whatever pressable
// control is shown, picks in drop-down lists, taps on fields, keys and window resizes, on
// every screen, starting in a language of the seed's choosing. After each action it checks
// what must always hold and counts what does not. The result pane is drawn by the given engine.
class monkey_walk : public QObject {
    Q_OBJECT
  public:
    explicit monkey_walk(quint64 seed, result_pane_kind pane = default_result_pane);
    ~monkey_walk() override;

    void run(qint64 actions);
    qint64 actions_done() const { return actions_; }
    qint64 violation_count() const { return violations_; }
    int screens_seen() const { return int(screens_seen_.size()); }
    const QStringList& first_violations() const { return first_violations_; }
    document_class& document() { return *doc_; }

  public Q_SLOTS:
    void capture_url(const QUrl& url); // links and mail, instead of the system's handlers

  private:
    void act();
    void press_control();
    void pick_in_list();
    void press_key();
    void resize_window();
    void check();
    void check_history();
    void check_fields();
    void check_period_key();
    void check_preferences();
    void check_page();
    void violation(const QString& what);

    QRandomGenerator random_;
    std::unique_ptr<app_fixture> app_;
    document_class* doc_ = nullptr;
    QStringList opened_urls_;
    qint64 actions_ = 0;
    qint64 violations_ = 0;
    QStringList first_violations_;
    QString last_action_;
    QSet<int> screens_seen_;
};

// The resident memory of this process in KiB (0 where it cannot be read).
qint64 resident_kib();

// The memory of this process and of every process below it (the browser engine's), in KiB.
struct tree_memory {
    qint64 own_rss = 0;    // this process
    qint64 own_heap = 0;   // of it, the bytes malloc has handed out and not had back
    qint64 engine_rss = 0; // the processes below it, summed
    int engine_processes = 0;
    qint64 tree_pss = 0; // the whole tree with each shared page shared out, so counted once
};
tree_memory process_tree_memory();
