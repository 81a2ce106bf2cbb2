#include "screen.h"

#include "screen_fonts.h"

#include <QLabel>
#include <QPaintEvent>
#include <QPainter>

Screen::Screen(const QString& id, Navigator& navigator, QWidget* parent)
    : QWidget(parent), m_navigator(navigator) {
    setObjectName(id);
    setFixedSize(Width, Height);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void Screen::setBackground(const QString& name) {
    m_background = QPixmap(QStringLiteral(":/assets/backgrounds/%1.png").arg(name));
    // The pictures are drawn at twice the screen size for scaled displays.
    m_background.setDevicePixelRatio(double(m_background.width()) / Width);
    m_scaledBackground = QPixmap();
    update();
}

QLabel* Screen::addLabel(const QString& name, const QString& text, const QRect& box,
                         const QFont& font, const QColor& color, Qt::Alignment align) {
    auto* label = new QLabel(text, this);
    label->setObjectName(name);
    label->setGeometry(box);
    label->setFont(font);
    label->setAlignment(align | Qt::AlignVCenter);
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, color);
    label->setPalette(p);
    return label;
}

QLabel* Screen::addKeyCaption(const QString& name, int key, const QString& picture) {
    QPixmap pixmap(QStringLiteral(":/assets/keys/%1.png").arg(picture));
    pixmap.setDevicePixelRatio(double(pixmap.width()) / CaptionW);
    auto* label = new QLabel(this);
    label->setObjectName(name);
    label->setGeometry(captionX(key), CaptionY, CaptionW, CaptionH);
    label->setPixmap(pixmap);
    label->setProperty("picture", picture);
    return label;
}

QLabel* Screen::addBottomLine(const QString& name, const QString& text) {
    m_bottomText = text;
    m_bottomLine = addLabel(name, text, QRect(64, 517, 665, 17),
                            ScreenFonts::font(ScreenFonts::Gothic, 9, true), ScreenColors::Cyan);
    return m_bottomLine;
}

void Screen::showSimulationMarker() {
    if (m_simulationMarker)
        return;
    m_simulationMarker =
        addLabel(QStringLiteral("SimulationMarker"), QStringLiteral("● ") + simulationText(),
                 QRect(Width - 132, 3, 126, 18), ScreenFonts::font(ScreenFonts::Gothic, 9, true),
                 ScreenColors::Black);
    m_simulationMarker->setAutoFillBackground(true);
    QPalette p = m_simulationMarker->palette();
    p.setColor(QPalette::Window, ScreenColors::Yellow);
    m_simulationMarker->setPalette(p);
    m_simulationMarker->setToolTip(
        QStringLiteral("内蔵のシミュレーション車両のデータです。実車の値ではありません"));
    m_simulationMarker->show();
    m_simulationMarker->raise();
}

void Screen::setBottomText(const QString& text) {
    m_bottomText = text;
    if (m_bottomLine && !m_messageShown && m_bottomLine->text() != text)
        m_bottomLine->setText(text);
}

void Screen::setGuidance(const QString& text) {
    setBottomText(text);
    showOperatorMessage(QString());
}

void Screen::showOperatorMessage(const QString& text) {
    if (!m_bottomLine)
        return;
    m_messageShown = !text.isEmpty();
    QPalette p = m_bottomLine->palette();
    // A message stands out in yellow; the screen's own line is cyan.
    p.setColor(QPalette::WindowText, text.isEmpty() ? ScreenColors::Cyan : ScreenColors::Yellow);
    m_bottomLine->setPalette(p);
    m_bottomLine->setText(text.isEmpty() ? m_bottomText : text);
}

void Screen::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    if (m_background.isNull()) {
        painter.fillRect(event->rect(), Qt::black);
        return;
    }
    // Scaled once to the device's pixel ratio, so a repaint only copies the part it needs.
    const qreal ratio = painter.device()->devicePixelRatioF();
    if (m_scaledBackground.isNull() || m_scaledBackground.devicePixelRatio() != ratio) {
        m_scaledBackground = m_background.scaled((QSizeF(size()) * ratio).toSize(),
                                                 Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        m_scaledBackground.setDevicePixelRatio(ratio);
    }
    const QRect area = event->rect();
    painter.drawPixmap(
        QRectF(area), m_scaledBackground,
        QRectF(area.x() * ratio, area.y() * ratio, area.width() * ratio, area.height() * ratio));
}
