// SPDX-License-Identifier: GPL-3.0-or-later
#include "monitors/monitor_screen.h"

#include "link/ecu_link.h"
#include "link/link_messages.h"
#include "monitors/instruments/cb_digit.h"
#include "monitors/instruments/cb_level.h"
#include "monitors/instruments/cb_meter_x.h"
#include "monitors/instruments/cb_rlabel.h"
#include "monitors/instruments/cb_scale.h"
#include "setup/ad_settings.h"
#include "shell/key_codes.h"
#include "shell/navigator.h"
#include "shell/number_format.h"
#include "shell/screen_fonts.h"
#include "shell/text_fit.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPointer>

#include <algorithm>

namespace {

// A text of the monitor tables in the language in use.
QString translated(const char* text) {
    return QCoreApplication::translate("MonitorTables", text);
}

// Units have a context of their own: "RPM" is the tachometer's face and a unit (rpm).
QString translatedUnit(const char* text) {
    return QCoreApplication::translate("MonitorUnits", text);
}

QString name(const char* array, int index) {
    return QStringLiteral("%1_%2").arg(QLatin1String(array)).arg(index);
}

void setLamp(QLabel* lamp, bool on) {
    const QVariant state = lamp->property("lampOn");
    if (state.isValid() && state.toBool() == on)
        return;
    lamp->setProperty("lampOn", on);
    QPalette p = lamp->palette();
    p.setColor(QPalette::Window, on ? ScreenColors::LampOn : ScreenColors::LampOff);
    lamp->setPalette(p);
}

} // namespace

MonitorScreen::MonitorScreen(Navigator& navigator, const MonitorDefinition& definition,
                             EcuLink& link)
    : LoopScreen(definition.id, navigator, link, definition.menu), m_def(definition) {
    setBackground(m_def.background);
    buildGauges();
    buildLamps();
    if (m_def.logging)
        buildAnalogPanel();

    for (int key = 1; key <= 5; ++key)
        addKeyCaption(QStringLiteral("Image13_%1").arg(key - 1), key,
                      QStringLiteral("f%1").arg(key));
    m_captions[0] = addKeyCaption(QStringLiteral("Image14_0"), 1, QStringLiteral("f1_start"));
    m_captions[1] = addKeyCaption(QStringLiteral("Image14_1"), 2, QStringLiteral("f2_stop"));
    m_captions[2] =
        addKeyCaption(QStringLiteral("Image14_2"), 3,
                      m_def.logging ? QStringLiteral("f3_logging") : QStringLiteral("f3"));
    m_captions[4] = addKeyCaption(QStringLiteral("Image14_4"), 5, QStringLiteral("f5_exit"));
    setRunningCaptions(false);
    addBottomLine(QStringLiteral("Label15"), keyChoiceGuidance());
}

void MonitorScreen::buildGauges() {
    using namespace ScreenColors;
    const QFont captionFont = ScreenFonts::font(ScreenFonts::Gothic, 9, true);
    const QFont valueFont = ScreenFonts::font(ScreenFonts::Arial, 9, true);
    for (const GaugeDef& g : m_def.gauges) {
        auto* level = new CBLevel(this);
        level->setObjectName(name("CBLevel1", g.index));
        level->setGeometry(g.x, g.y, 25, 81);
        level->setRange(g.low, g.high);
        level->clearValue();
        m_levels.insert(g.index, level);

        auto* scale = new CBScale(this);
        scale->setObjectName(name("CBScale1", g.index));
        scale->setGeometry(g.x + 32, g.y, g.scaleWidth, 81);
        scale->setRange(g.low, g.high);

        if (g.caption)
            addLabel(name("Label1", g.index), translated(g.caption), QRect(g.x, g.y - 16, 96, 15),
                     captionFont, White, Qt::AlignLeft);
        m_valueTexts.insert(g.index,
                            addLabel(name("Label3", g.index), QString(),
                                     QRect(g.x + 25 - g.valueWidth, g.y + 80, g.valueWidth, 15),
                                     valueFont, Cyan, Qt::AlignRight));
        addLabel(name("Label2", g.index), translatedUnit(g.unit), QRect(g.x + 32, g.y + 80, 60, 15),
                 captionFont, White, Qt::AlignLeft);
    }
    for (const SharedCaption& c : m_def.sharedCaptions)
        addLabel(name("Label1", c.index), translated(c.text), QRect(c.x, c.y, c.width, 15),
                 captionFont, White, Qt::AlignLeft);

    for (int i = 0; i < 2; ++i) {
        const MeterDef& m = m_def.meters[i];
        auto* meter = new CBMeterX(this);
        meter->setObjectName(name("CBMeterX1", i));
        meter->setGeometry(m.box);
        meter->setRange(0, m.high);
        meter->setCaption(translated(m.caption));
        meter->setZone(m.zoneFrom, m.zoneTo);
        meter->clearValue();
        m_meters[i] = meter;
        auto* unit = new CBRLabel(this);
        unit->setObjectName(name("CBRLabel1", i));
        unit->setGeometry(m.unitBox);
        unit->setText(translatedUnit(m.unit));
    }
    m_digit = new CBDigit(this);
    m_digit->setObjectName(QStringLiteral("CBDigit1_0"));
    m_digit->setGeometry(m_def.readout);
    m_digit->clearValue();
}

void MonitorScreen::buildLamps() {
    const QFont font = ScreenFonts::font(ScreenFonts::Gothic, m_def.lampPoints, true);
    for (const LampGroup& group : m_def.lampGroups) {
        for (const LampDef& lamp : group.lamps) {
            QLabel* label = addLabel(name(group.array, lamp.index), translated(lamp.caption),
                                     m_def.lampBox(lamp), font, m_def.lampText);
            label->setAutoFillBackground(true);
            setLamp(label, false);
            m_lamps.insert(&lamp, label);
        }
    }
}

void MonitorScreen::buildAnalogPanel() {
    using namespace ScreenColors;
    struct Column {
        int x;
        const char* name;
        const char* unit;
    };
    // The units are the calibration's: the operator sets each channel to read in them.
    static const Column columns[4] = {{456, "A/F", QT_TRANSLATE_NOOP("MonitorUnits", ":1")},
                                      {520, "BOOST", QT_TRANSLATE_NOOP("MonitorUnits", "bar")},
                                      {600, "FUEL-P", QT_TRANSLATE_NOOP("MonitorUnits", "K")},
                                      {664, "VOLT", QT_TRANSLATE_NOOP("MonitorUnits", "V")}};
    const QFont small = ScreenFonts::font(ScreenFonts::Gothic, 9, true);
    const QFont value = ScreenFonts::font(ScreenFonts::SmallFonts, 13.5);
    for (int c = 1; c <= 4; ++c) {
        const Column& col = columns[c - 1];
        addLabel(QStringLiteral("AnalogName_%1").arg(c), QLatin1String(col.name),
                 QRect(col.x, 384, 60, 14), small, Black, Qt::AlignLeft);
        m_analog[c] = addLabel(name("Label4", c), QString(), QRect(col.x - 8, 400, 50, 20), value,
                               Red, Qt::AlignRight);
        addLabel(name("Label5", c - 1), translatedUnit(col.unit), QRect(col.x + 44, 407, 22, 14),
                 small, White, Qt::AlignLeft);
        addLabel(QStringLiteral("AnalogChannel_%1").arg(c), QStringLiteral(" CH-%1").arg(c),
                 QRect(col.x, 427, 50, 14), small, Black, Qt::AlignLeft);
    }
}

void MonitorScreen::setRunningCaptions(bool running) {
    m_captions[0]->setVisible(!running);
    m_captions[1]->setVisible(running);
    m_captions[2]->setVisible(!running);
    m_captions[4]->setVisible(!running);
}

void MonitorScreen::idleKey(int keyCode) {
    if (keyCode == KeyCode::F1) {
        // The previous loop may still be unwinding from its stop.
        if (!loopActive())
            runLoop([this] { monitorLoop(); });
    } else if (keyCode == KeyCode::F3 && m_def.logging) {
        OpenLoggingFileBox();
    }
}

void MonitorScreen::OpenLoggingFileBox() {
    // The screen is unloaded: it comes back from the file box with its initial contents.
    navigator().FileBoxCaller = 0;
    navigator().ShowForward(QStringLiteral("Form30"));
    navigator().unload(id());
}

void MonitorScreen::runMonitorLoop() {
    EcuLink& link = this->link();
    link.StartEcuSession();
    link.ReadSupport00();
    link.ReadSupportB0();
    link.ReadSupportE0();
    // A car that offers none of the screen's items (another make's ECU) would leave every box
    // empty without a word: the bottom line says why, once, until the next start.
    m_noneOffered = std::none_of(m_def.rows.begin(), m_def.rows.end(), [&](const MonitorRow& row) {
        return link.supportFlag(row.pid) == 1;
    });
    showOwnLine();
    // What each pass reads, in its order: where the adapter can, several in one request.
    QList<std::uint8_t> polled;
    for (const MonitorRow& row : m_def.rows)
        if (link.supportFlag(row.pid) == 1)
            polled << row.pid;
    link.setPollingList(polled);
    for (;;) {
        bool sent = false;
        for (const MonitorRow& row : m_def.rows) {
            if (link.supportFlag(row.pid) != 1)
                continue;
            sent = true;
            // A refused request writes nothing this pass; one that gets no answer at all is
            // shown as not available, as an item the ECU does not have, until it answers.
            const LinkReply reply = link.ReadPid(row.pid);
            if (reply)
                applyRow(row);
            else if (reply.status == LinkReply::Status::NoData)
                clearRow(row);
        }
        if (m_def.logging) {
            sent = true;
            const LinkReply analog = link.ReadAnalogInputs();
            if (analog)
                showAnalogInputs();
            else if (analog.status == LinkReply::Status::Unavailable)
                showNoAnalogInputs();
        }
        if (StopFlag == 1)
            return;
        // A pass that sent nothing still lets keys through, at the pace of Timer1.
        if (!sent)
            link.WaitOneTick();
    }
}

void MonitorScreen::applyRow(const MonitorRow& row) {
    const ReplyBytes reply = ReplyBytes::fromCells(link().RxData.data());
    for (const RowStep& step : row.steps) {
        if (step.kind == RowStep::Lamps) {
            applyLamps(row, reply);
            continue;
        }
        const std::optional<double> result = LiveItems::valueOf(step.item, reply);
        if (!result)
            continue;
        const float value = float(*result);
        switch (step.kind) {
        case RowStep::LevelAndText:
            m_levels.value(step.index)->setValue(value);
            TextFit::setText(m_valueTexts.value(step.index),
                             formatNumber(value, QLatin1String(step.pattern)));
            break;
        case RowStep::Meter:
            m_meters[step.index]->setNeedleValue(value);
            break;
        case RowStep::MeterThenDigit:
            m_meters[step.index]->setNeedleValue(value);
            m_digit->setValue(value);
            break;
        case RowStep::Lamps:
            break;
        }
    }
}

void MonitorScreen::clearRow(const MonitorRow& row) {
    for (const RowStep& step : row.steps) {
        switch (step.kind) {
        case RowStep::LevelAndText:
            m_levels.value(step.index)->clearValue();
            TextFit::setText(m_valueTexts.value(step.index), QString());
            break;
        case RowStep::Meter:
            m_meters[step.index]->clearValue();
            break;
        case RowStep::MeterThenDigit:
            m_meters[step.index]->clearValue();
            m_digit->clearValue();
            break;
        case RowStep::Lamps:
            for (const LampGroup& group : m_def.lampGroups)
                for (const LampDef& lamp : group.lamps)
                    if (lamp.pid == row.pid)
                        setLamp(m_lamps.value(&lamp), false);
            break;
        }
    }
}

void MonitorScreen::applyLamps(const MonitorRow& row, const ReplyBytes& reply) {
    const auto& rx = link().RxData;
    for (const LampGroup& group : m_def.lampGroups) {
        for (const LampDef& lamp : group.lamps) {
            if (lamp.pid != row.pid)
                continue;
            if (lamp.onlyFormat != 0 && reply.format != lamp.onlyFormat)
                continue;
            setLamp(m_lamps.value(&lamp), (rx[lamp.cell] & lamp.mask) != 0);
        }
    }
}

void MonitorScreen::showOwnLine() {
    const QString text = joinMessages(
        {m_noneOffered ? tr("この車のＥＣＵはこの画面の項目に対応していません（対応ＰＩＤなし）。"
                            "「 Ｆ ２ 」キーで停止してください")
                       : QString(),
         m_noAnalogSaid ? LinkMessages::noAnalogInputsMessage(link().adapterName()) : QString()});
    setBottomText(text.isEmpty() ? keyChoiceGuidance() : text);
}

void MonitorScreen::showAnalogInputs() {
    if (m_noAnalogSaid) {
        m_noAnalogSaid = false;
        showOwnLine();
    }
    const auto& rx = link().RxData;
    for (int c = 1; c <= 4; ++c) {
        const float value = AdCalibration.valueOf(c, rx[5 + c]);
        TextFit::setText(m_analog[c], formatNumber(value, c == 1 ? QStringLiteral("#0.0")
                                                                 : QStringLiteral("#0.00")));
    }
}

// An adapter without analog inputs (an ELM327): the boxes show a dash, never a number, and
// the bottom line says why once.
void MonitorScreen::showNoAnalogInputs() {
    for (int c = 1; c <= 4; ++c)
        TextFit::setText(m_analog[c], QStringLiteral("-"));
    if (!m_noAnalogSaid) {
        m_noAnalogSaid = true;
        showOwnLine();
    }
}
