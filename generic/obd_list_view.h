// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>
#include <QVector>
#include <QWidget>

class QLabel;

// The scrolling list of the generic OBD-II screens: headings, and lines of a name, a value and
// a unit, in one column or in two that read down the left one first. Its labels are made once;
// scrolling and new values change only their texts, each narrowed to its box, never clipped.
class ObdListView : public QWidget {
    Q_OBJECT
public:
    enum class Kind {
        Heading,    // an ECU, a part of the car
        Subheading, // a group of lines within it
        Line,       // name, value and unit; a line without a name spans the column
    };
    // How a value reads: as it is, good news, something to look at, or nothing to say.
    enum class Mark { None, Good, Attention, Muted };

    struct Row {
        Kind kind = Kind::Line;
        QString label;
        QString value;
        QString unit;
        Mark mark = Mark::None;
    };

    struct Shape {
        int columns = 1;
        int rows = 16;
        int labelWidth = 200;
        int valueWidth = 100;
        int unitWidth = 50;
        bool valueRight = false; // numbers line up on the right
    };

    // `name` prefixes the labels' object names: <name>Label_<slot>, <name>Value_<slot>.
    ObdListView(const QString& name, const QRect& box, const Shape& shape, QWidget* parent);

    // New rows; the list stays where it was scrolled to, as far as the rows reach.
    void setRows(const QList<Row>& rows);
    const QList<Row>& rows() const { return m_rows; }
    // Changes one row in place (a new value of a live PID).
    void setRow(int index, const Row& row);

    // Up and Down scroll by a line, PageUp and PageDown by a page; true for those keys.
    bool scrollKey(int keyCode);
    int firstShown() const { return m_first; }
    int pageSize() const { return m_shape.columns * m_shape.rows; }

private:
    struct Slot {
        QLabel* span = nullptr; // headings and lines without a name
        QLabel* label = nullptr;
        QLabel* value = nullptr;
        QLabel* unit = nullptr;
    };

    void showSlot(int slot);
    void showPosition();
    int lastFirst() const;

    Shape m_shape;
    QList<Row> m_rows;
    QVector<Slot> m_slots;
    QLabel* m_position = nullptr;
    int m_first = 0;
};
