#include "data_folder.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

class TestDataFolder : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void overrideWinsAndIsCreated() {
        QTemporaryDir dir;
        const QString wanted = dir.filePath(QStringLiteral("a/b"));
        QCOMPARE(chooseDataFolder(wanted, dir.path()), QDir(wanted).absolutePath());
        QVERIFY(QDir(wanted).exists());
    }

    void writableProgramFolderIsUsed() {
        QTemporaryDir dir;
        QCOMPARE(chooseDataFolder(QString(), dir.path()), QDir(dir.path()).absolutePath());
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 0); // probe removed
    }

    void unwritableProgramFolderFallsBackToTheUserFolder() {
        // A folder below a plain file can be written by nobody, root included.
        QTemporaryDir dir;
        QFile blocker(dir.filePath(QStringLiteral("file")));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        const QString user = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
        QCOMPARE(chooseDataFolder(QString(), dir.filePath(QStringLiteral("file/program"))), user);
        QVERIFY(QDir(user).exists());
    }
};

QTEST_GUILESS_MAIN(TestDataFolder)
#include "test_data_folder.moc"
