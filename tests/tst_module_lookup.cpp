#include "module_lookup/module_lookup.h"

#include <QCoreApplication>
#include <QDir>
#include <QTest>

// Where the launcher's windowed app and the web view's modules are looked for: one order for
// both, beside the program, then the installed module folder, then the build tree's. No GUI.
namespace {

const char* const missing = "libcaldrano_no_such_module.so";

QStringList paths_of(const char* file_name) {
    QStringList paths;
    for (const std::string& path : module_paths(file_name))
        paths << QString::fromStdString(path);
    return paths;
}

} // namespace

class tst_module_lookup : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    // A build tree's program finds its modules beside it; an installed one in the module folder
    // that the install puts beside bin/; a test or benchmark also in the build tree's, last, so
    // that an installed module is never passed over for one where the app was built.
    void paths_in_order() {
        const QDir bin(QCoreApplication::applicationDirPath());
        QStringList expected{
            bin.filePath(missing),
            QDir::cleanPath(bin.filePath(CALDRANO_MODULE_DIR_FROM_BIN "/") + missing)};
        if (const char* built = build_tree_module_folder())
            expected << QDir(QString::fromUtf8(built)).filePath(missing);
        QCOMPARE(paths_of(missing), expected);
    }

    // The installed folder is named plainly, without "..", in what a failure reports.
    void paths_are_plain() {
        for (const QString& path : paths_of(missing)) {
            QVERIFY2(QDir::isAbsolutePath(path), qPrintable(path));
            QVERIFY2(!path.contains("/../") && !path.contains("/./"), qPrintable(path));
        }
    }

    // Every path is tried, in order, and each failure keeps the loader's reason.
    void a_missing_module_reports_every_path() {
        std::vector<module_failure> failures;
        QCOMPARE(open_module(missing, failures), nullptr);
        QStringList tried;
        for (const module_failure& failure : failures) {
            tried << QString::fromStdString(failure.path);
            QVERIFY2(!failure.reason.empty(), failure.path.c_str());
        }
        QCOMPARE(tried, paths_of(missing));
    }
};

QTEST_GUILESS_MAIN(tst_module_lookup)
#include "tst_module_lookup.moc"
