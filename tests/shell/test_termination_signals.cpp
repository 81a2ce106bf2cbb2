#include "termination_signals.h"

#include <QTest>
#include <QWidget>

#include <csignal>

// A signal closes the window as the operator would: the close event runs, so the program's
// orderly path (waits unwound, last window closed, event loop left) follows.
class ClosingWindow : public QWidget {
public:
    int closeEvents = 0;

protected:
    void closeEvent(QCloseEvent* event) override {
        ++closeEvents;
        QWidget::closeEvent(event);
    }
};

class TestTerminationSignals : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void signalClosesTheWindow_data() {
        QTest::addColumn<int>("signalNumber");
        QTest::newRow("SIGTERM") << SIGTERM;
        QTest::newRow("SIGINT") << SIGINT;
    }
    void signalClosesTheWindow() {
        QFETCH(int, signalNumber);
        ClosingWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        {
            TerminationSignals termination(&window);
            QVERIFY(std::raise(signalNumber) == 0);
            QTRY_COMPARE(window.closeEvents, 1);
            QVERIFY(!window.isVisible());
        }
        // Afterwards the signals are the system's again (checked without raising one).
        struct sigaction current = {};
        QVERIFY(sigaction(signalNumber, nullptr, &current) == 0);
        QVERIFY(current.sa_handler == SIG_DFL);
    }
};

QTEST_MAIN(TestTerminationSignals)
#include "test_termination_signals.moc"
