#include "placeholder_screen.h"

#include "navigator.h"
#include "screen_fonts.h"

PlaceholderScreen::PlaceholderScreen(Navigator& navigator, const QString& id,
                                     const QString& background, const QStringList& captions,
                                     const QString& heading, QVector<Key> keys)
    : Screen(id, navigator), m_keys(std::move(keys)) {
    setBackground(background);
    if (!heading.isEmpty())
        addLabel(QStringLiteral("Heading"), heading, QRect(64, 64, 665, 24),
                 ScreenFonts::font(ScreenFonts::Gothic, 12, true), ScreenColors::White);
    for (int i = 0; i < captions.size() && i < 5; ++i)
        addKeyCaption(QStringLiteral("Image1_%1").arg(i), i + 1, captions.at(i));
    addBottomLine(
        QStringLiteral("Label15"),
        QStringLiteral(
            "実行したい項目をファンクション キー「 Ｆ １ ～ Ｆ ５ 」から選択してください"));
}

bool PlaceholderScreen::keyDown(int keyCode) {
    for (const Key& key : m_keys) {
        if (key.code == keyCode) {
            key.action(navigator());
            return true;
        }
    }
    return false;
}
