#pragma once

#include <QWidget>

class Navigator;
class QStackedWidget;

// The one top-level window: a stack of screens of which exactly one is visible.
// Key presses reach the visible screen from here, as key codes.
class MainWindow : public QWidget {
    Q_OBJECT
public:
    explicit MainWindow(QWidget* parent = nullptr);

    Navigator& navigator() const { return *m_navigator; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    QStackedWidget* m_stack;
    Navigator* m_navigator;
};
