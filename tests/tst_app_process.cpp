#include "caldrano_version.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>

namespace {
QString app_path() {
    return qEnvironmentVariable("CALDRANO_APP");
}

QProcessEnvironment app_env() {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    return env;
}

// Starts the app in a phone-sized window with its files in storage; true once its start
// screen takes presses.
bool start_until_interactive(QProcess& p, const QString& storage, const QStringList& more = {}) {
    p.setProcessEnvironment(app_env());
    p.start(app_path(),
            QStringList{"--storage", storage, "--screen", "410x640", "--print-interactive"} + more);
    if (!p.waitForStarted(10000)) return false;
    QByteArray out;
    return QTest::qWaitFor(
        [&] { return (out += p.readAllStandardOutput()).contains("interactive"); }, 60000);
}

// The files the running process has mapped, its libraries among them.
QByteArray mapped_files(const QProcess& p) {
    QFile maps(QString("/proc/%1/maps").arg(p.processId()));
    return maps.open(QIODevice::ReadOnly) ? maps.readAll() : QByteArray();
}
} // namespace

// The app as a whole process: its command line and its exit path.
class tst_app_process : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void initTestCase() {
        if (app_path().isEmpty()) QSKIP("CALDRANO_APP is not set");
    }

    void usage_errors_data() {
        QTest::addColumn<QStringList>("args");
        QTest::newRow("unknown option") << QStringList{"--colour"};
        QTest::newRow("missing value") << QStringList{"--language"};
        QTest::newRow("malformed screen") << QStringList{"--screen", "410by640"};
        QTest::newRow("zero screen") << QStringList{"--screen", "0x640"};
        QTest::newRow("stray argument") << QStringList{"tdee"};
        QTest::newRow("empty storage") << QStringList{"--storage", ""};
        QTest::newRow("empty inline storage") << QStringList{"--storage="};
        QTest::newRow("unknown language of calc") << QStringList{"--calc", "bmi", "--language=xx"};
        QTest::newRow("escape in a value") << QStringList{"--open", "\x1b[2J"};
    }
    void usage_errors() {
        QFETCH(QStringList, args);
        QProcess p;
        p.setProcessEnvironment(app_env());
        p.start(app_path(), args);
        QVERIFY(p.waitForFinished(10000));
        QCOMPARE(p.exitCode(), 2);
        const QByteArray err = p.readAllStandardError();
        QCOMPARE(err.count('\n'), 1);
        QVERIFY(err.startsWith("caldrano: "));
        QVERIFY(!err.contains('\x1b'));
    }

    // No display server: one line that says so and how to run without one, exit code 2, no
    // abort.
    void no_display() {
        QTemporaryDir storage;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
            env.remove(name);
        QProcess p;
        p.setProcessEnvironment(env);
        p.start(app_path(), {"--storage", storage.path()});
        QVERIFY(p.waitForFinished(20000));
        QCOMPARE(p.exitStatus(), QProcess::NormalExit);
        QCOMPARE(p.exitCode(), 2);
        const QByteArray err = p.readAllStandardError();
        QCOMPARE(err.count('\n'), 1);
        QVERIFY2(err.startsWith("caldrano: no display"), err.constData());
        QVERIFY(err.contains("--calc") && err.contains("QT_QPA_PLATFORM=offscreen"));
    }

    void version_and_help() {
        QProcess p;
        p.setProcessEnvironment(app_env());
        p.start(app_path(), {"--version"});
        QVERIFY(p.waitForFinished(10000));
        QCOMPARE(p.exitCode(), 0);
        QCOMPARE(p.readAllStandardOutput(), QByteArray("caldrano " CALDRANO_VERSION "\n"));
        p.start(app_path(), {"--help"});
        QVERIFY(p.waitForFinished(10000));
        QCOMPARE(p.exitCode(), 0);
        QVERIFY(p.readAllStandardOutput().contains("--storage DIR"));
    }

    // A start that shows a result page: the browser engine's output stays off stderr.
    void quiet_start() {
        QTemporaryDir storage;
        QFile settings(QDir(storage.path()).filePath("caldrano_dat.txt"));
        QVERIFY(settings.open(QIODevice::WriteOnly));
        settings.write("mg_language_1;mg_format2_0;mg_format3_2;mg_weight_160;mg_height1_5;"
                       "mg_height2_10;"); // a BMI with values, so that Calculate shows a page
        settings.close();
        const QString picture = QDir(storage.path()).filePath("bmi.png");
        QProcess p;
        p.setProcessEnvironment(app_env());
        p.start(app_path(), {"--storage", storage.path(), "--screen", "410x640", "--open", "bmi",
                             "--press", "=", "--screenshot", picture});
        QVERIFY(p.waitForFinished(60000));
        QCOMPARE(p.exitCode(), 0);
        QCOMPARE(p.readAllStandardError(), QByteArray());
        QVERIFY(QFile::exists(picture));
    }

    // The browser engine loads with the first result shown, never with the start screen.
    void start_screen_loads_no_web_view_libraries() {
        QTemporaryDir storage;
        QProcess p;
        QVERIFY(start_until_interactive(p, storage.path()));
        QTest::qWait(500); // an idle moment after the start screen is up
        const QByteArray mapped = mapped_files(p);
        QVERIFY(mapped.contains("libQt6Widgets"));
        QVERIFY(!mapped.contains("libQt6WebEngine"));
        QVERIFY(!mapped.contains("libQt6WebView"));
        // Qt Quick and Qt QML come with the first result pane.
        QVERIFY(!mapped.contains("libQt6Quick"));
        QVERIFY(!mapped.contains("libQt6Qml"));
        p.terminate();
        QVERIFY(p.waitForFinished(15000));
    }

    // A result in the light pane: drawn in the app's own process, with nothing of a browser
    // engine, Qt Quick or QML.
    void light_pane_loads_no_browser_engine() {
        QTemporaryDir storage;
        QFile settings(QDir(storage.path()).filePath("caldrano_dat.txt"));
        QVERIFY(settings.open(QIODevice::WriteOnly));
        settings.write("mg_language_1;mg_format2_0;mg_format3_2;mg_weight_160;mg_height1_5;"
                       "mg_height2_10;");
        settings.close();
        QProcess p;
        QVERIFY(start_until_interactive(p, storage.path(), {"--open", "bmi", "--press", "="}));
        QTRY_VERIFY_WITH_TIMEOUT(mapped_files(p).contains("liblitehtml"), 30000);
        QTest::qWait(500); // an idle moment with the result shown
        const QByteArray mapped = mapped_files(p);
        for (const char* library : {"libQt6WebEngine", "libQt6WebView", "libQt6Quick", "libQt6Qml"})
            QVERIFY2(!mapped.contains(library), library);
        p.terminate();
        QVERIFY(p.waitForFinished(15000));
    }

    // With the web view, a calculator screen readies the pane's drawing (Qt Quick, OpenGL) at
    // an idle moment, so that the first Calculate waits only for the engine; the engine itself
    // still waits.
    void calculator_screen_readies_the_pane_without_the_engine() {
#if !defined(CALDRANO_WEB_VIEW)
        QSKIP("this build has no web view");
#endif
        QTemporaryDir storage;
        QProcess p;
        QVERIFY(start_until_interactive(p, storage.path(),
                                        {"--open", "tdee", "--result-pane", "web-view"}));
        QTRY_VERIFY_WITH_TIMEOUT(mapped_files(p).contains("libQt6Quick.so"), 30000);
        QTest::qWait(500); // the rest of the idle moment
        QVERIFY(!mapped_files(p).contains("libQt6WebEngine"));
        p.terminate();
        QVERIFY(p.waitForFinished(15000));
    }

    // A FIFO as the settings file is a broken file: the start does not wait for a writer, and
    // SIGTERM ends the app as usual.
    void fifo_settings_file_does_not_hold_the_start() {
        QTemporaryDir storage;
        const QString path = QDir(storage.path()).filePath("caldrano_dat.txt");
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        QProcess p;
        QVERIFY(start_until_interactive(p, storage.path()));
        p.terminate();
        QVERIFY(p.waitForFinished(15000));
        QCOMPARE(p.exitStatus(), QProcess::NormalExit);
    }

    // Under a file size limit the exit save fails instead of ending the app; the old file
    // stays and stderr says so in one line.
    void file_size_limit_fails_the_save_in_one_line() {
        QTemporaryDir storage;
        QFile settings(QDir(storage.path()).filePath("caldrano_dat.txt"));
        QVERIFY(settings.open(QIODevice::WriteOnly));
        settings.write("mg_age_40;");
        settings.close();
        QProcess p;
        p.setChildProcessModifier([] {
            const rlimit none{0, 0};
            ::setrlimit(RLIMIT_FSIZE, &none);
        });
        QVERIFY(start_until_interactive(p, storage.path()));
        p.terminate();
        QVERIFY(p.waitForFinished(15000));
        QCOMPARE(p.exitStatus(), QProcess::NormalExit);
        QCOMPARE(p.exitCode(), 0);
        const QByteArray err = p.readAllStandardError();
        QCOMPARE(err.count('\n'), 1);
        QVERIFY2(err.startsWith("caldrano: cannot save the settings to "), err.constData());
        QVERIFY(settings.open(QIODevice::ReadOnly));
        QCOMPARE(settings.readAll(), QByteArray("mg_age_40;"));
    }

    // A language code the app does not know: the window is in English and says so once.
    void unknown_language_is_told_once() {
        QTemporaryDir storage;
        QProcess p;
        QVERIFY(start_until_interactive(p, storage.path(), {"--language", "xx"}));
        p.terminate();
        QVERIFY(p.waitForFinished(15000));
        const QByteArray err = p.readAllStandardError();
        QCOMPARE(err.count('\n'), 1);
        QVERIFY2(err.startsWith("caldrano: no language for --language \"xx\""), err.constData());
        QFile f(QDir(storage.path()).filePath("caldrano_dat.txt"));
        QVERIFY(f.open(QIODevice::ReadOnly));
        QVERIFY(f.readAll().contains(";mg_language_1;"));
    }

    // --press focuses a field and opens a list by name too: the keys then type into the
    // field pressed, not the first, and the exit save keeps what was typed. The keys are
    // named by place: "0" is the 7 key, the first of the grid.
    void press_reaches_fields_and_lists() {
        QTemporaryDir storage;
        QProcess p;
        p.setProcessEnvironment(app_env());
        const QString picture = QDir(storage.path()).filePath("window.png");
        p.start(app_path(), {"--storage", storage.path(), "--language", "en", "--screen", "410x640",
                             "--open", "tdee", "--press", "field_3_0", "--press", "0", "--press",
                             "btn_format_3", "--screenshot", picture});
        QVERIFY(p.waitForFinished(60000));
        QVERIFY(!p.readAllStandardError().contains("no control"));
        QCOMPARE(p.exitCode(), 0);
        QFile f(QDir(storage.path()).filePath("caldrano_dat.txt"));
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray saved = f.readAll();
        QVERIFY2(saved.contains("mg_height2_7;"), saved.constData());
        QVERIFY2(saved.contains("mg_age_0;"), saved.constData()); // an empty field
        p.start(app_path(),
                {"--storage", storage.path(), "--open", "tdee", "--press", "field_9_0"});
        QVERIFY(p.waitForFinished(60000));
        QCOMPARE(p.exitCode(), 1);
        QVERIFY(p.readAllStandardError().contains("no control \"field_9_0\""));
    }

    void sigterm_runs_the_exit_save_data() {
        QTest::addColumn<int>("signal_number");
        QTest::newRow("SIGTERM") << int(SIGTERM);
        QTest::newRow("SIGINT") << int(SIGINT);
    }
    void sigterm_runs_the_exit_save() {
        QFETCH(int, signal_number);
        QTemporaryDir storage;
        QProcess p;
        // Once the start screen takes presses: its builder attaches the exit handler.
        QVERIFY(start_until_interactive(p, storage.path(), {"--language", "de"}));
        ::kill(pid_t(p.processId()), signal_number);
        QVERIFY(p.waitForFinished(15000));
        QCOMPARE(p.exitStatus(), QProcess::NormalExit);
        QFile f(QDir(storage.path()).filePath("caldrano_dat.txt"));
        QVERIFY(f.open(QIODevice::ReadOnly));
        QVERIFY(f.readAll().startsWith("btncolor_5_5;mg_language_3;mg_DP_max_1;mg_format0_1;"));
    }
};

QTEST_MAIN(tst_app_process)
#include "tst_app_process.moc"
