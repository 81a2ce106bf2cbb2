#pragma once

#include "screen.h"

#include <QVector>

#include <functional>

// A screen of the catalogue whose own content is not built yet: its background, its
// key caption row and the keys that lead away from it.
class PlaceholderScreen : public Screen {
    Q_OBJECT
public:
    struct Key {
        int code;
        std::function<void(Navigator&)> action;
    };
    PlaceholderScreen(Navigator& navigator, const QString& id, const QString& background,
                      const QStringList& captions, const QString& heading, QVector<Key> keys);

    bool keyDown(int keyCode) override;

private:
    QVector<Key> m_keys;
};
