#include "monitor_definition.h"

// The rows, gauges and lamps of the five monitors. Values are worked out in double
// precision from the reply bytes; the screens turn them into singles.

namespace {

using namespace LiveItems;

// The six base rows that the engine, TRC and cruise monitors share.
std::vector<MonitorRow> baseRows() {
    return {
        {0x05, {level(1, CoolantTemperature, "###0")}}, {0x0C, {meter(0, EngineSpeedThousand)}},
        {0x0D, {meterAndDigit(1, VehicleSpeed)}},       {0x0E, {level(11, IgnitionTiming, "##0")}},
        {0x10, {level(5, AirFlow, "##0.#")}},           {0x11, {level(6, ThrottlePosition, "##0")}},
    };
}

// The gauges of the first row that the engine, TRC and cruise monitors share.
std::vector<GaugeDef> baseGauges() {
    return {
        {11, u"点火時期", u"BTDC", 0, 60, 80, 112},
        {1, u"ｴﾝｼﾞﾝ水温", u"℃", -30, 150, 176, 112},
        {6, u"ｽﾛｯﾄﾙ位置", u"％", 0, 100, 560, 112},
        {5, u"ｴｱﾌﾛｰ率", u"gm/s", 0, 800, 656, 112, 49},
    };
}

// An oxygen sensor: its voltage and fuel trim on a pair of bars shared by a group of PIDs.
MonitorRow oxygenSensorRow(std::uint8_t pid, int voltsBar) {
    return {pid,
            {level(voltsBar, OxygenSensorVolts, "0.00"),
             level(voltsBar + 1, OxygenSensorTrim, "###0")}};
}

std::vector<GaugeDef> plus(std::vector<GaugeDef> a, const std::vector<GaugeDef>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

std::vector<MonitorRow> plus(std::vector<MonitorRow> a, const std::vector<MonitorRow>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

} // namespace

const MonitorDefinition& MonitorTables::engine() {
    static const MonitorDefinition d{
        "Form16",
        "Form11",
        "monitor",
        "SPEED",
        false,
        baseGauges(),
        {},
        plus(baseRows(),
             {
                 {0xE8, {lamps()}},
                 {0xEC, {lamps()}},
                 {0xEF, {lamps()}},
             }),
        {
            {"Label9",
             {
                 {0xE8, 6, 0x80, 0, u"STA ｽｲｯﾁ信号", 64, 376, 0x00},
                 {0xE8, 6, 0x40, 1, u"IDL ｽｲｯﾁ信号", 64, 352, 0x00},
                 {0xE8, 6, 0x20, 2, u"A/C ｽｲｯﾁ信号", 64, 328, 0x00},
                 {0xE8, 6, 0x10, 3, u"NSW ｽｲｯﾁ信号", 64, 304, 0x00},
                 {0xE8, 6, 0x08, 4, u"電気負荷信号", 64, 280, 0x00},
                 {0xE8, 6, 0x04, 5, u"STP ｽｲｯﾁ信号", 64, 256, 0x00},
                 {0xE8, 6, 0x02, 6, u"PS ｽｲｯﾁ信号", 64, 232, 0x00},
                 {0xE8, 7, 0x02, 14, u"FCI ｽｲｯﾁ信号", 64, 400, 0x00},
                 {0xE8, 7, 0x01, 15, u"FCT ｽｲｯﾁ信号", 64, 424, 0x00},
                 {0xE8, 8, 0x01, 23, u"PS信号入力", 64, 448, 0x85},
             }},
            {"Label10",
             {
                 {0xEC, 6, 0x20, 2, u"SPD　ﾁｪｯｸﾓｰﾄﾞ制御", 563, 328, 0x00},
                 {0xEC, 6, 0x10, 3, u"NSW　ﾁｪｯｸﾓｰﾄﾞ制御", 563, 352, 0x00},
                 {0xEC, 6, 0x08, 4, u"AS　ﾁｪｯｸﾓｰﾄﾞ制御", 563, 376, 0x00},
                 {0xEC, 6, 0x04, 5, u"失火　ﾁｪｯｸﾓｰﾄﾞ制御", 563, 400, 0x00},
                 {0xEC, 6, 0x02, 6, u"OXS2　ﾁｪｯｸﾓｰﾄﾞ制御", 563, 448, 0x00},
                 {0xEC, 6, 0x01, 7, u"OXS1　ﾁｪｯｸﾓｰﾄﾞ制御", 563, 424, 0x00},
             }},
            {"Label11",
             {
                 {0xEF, 6, 0x80, 0, u"SCV VSV制御", 192, 400, 0x00},
                 {0xEF, 6, 0x40, 1, u"2次空気VSV制御", 192, 376, 0x00},
                 {0xEF, 6, 0x20, 2, u"ﾌｭｰｴﾙﾎﾟﾝﾌﾟ ﾘﾚｰ制御", 192, 352, 0x00},
                 {0xEF, 6, 0x10, 3, u"吸気VSV制御", 192, 328, 0x00},
                 {0xEF, 6, 0x08, 4, u"EGRVSVorEGR軽負荷許可", 192, 304, 0x00},
                 {0xEF, 6, 0x04, 5, u"燃圧ｱｯﾌﾟVSV制御", 192, 280, 0x00},
                 {0xEF, 6, 0x02, 6, u"可変吸気VSV制御", 192, 256, 0x00},
                 {0xEF, 6, 0x01, 7, u"ｴｱｺﾝ ｶｯﾄ制御", 192, 232, 0x00},
                 {0xEF, 7, 0x80, 8, u"吸気VSV2制御", 379, 352, 0x00},
                 {0xEF, 7, 0x40, 9, u"VVT2制御", 379, 328, 0x00},
                 {0xEF, 7, 0x20, 10, u"3方VSV制御", 379, 304, 0x00},
                 {0xEF, 7, 0x10, 11, u"パージVSV制御", 379, 280, 0x00},
                 {0xEF, 7, 0x08, 12, u"ｴｱｺﾝ ﾏｸﾞﾈｯﾄｸﾗｯﾁ ﾘﾚｰ", 379, 256, 0x00},
                 {0xEF, 7, 0x04, 13, u"ﾊﾟｰｼﾞｶｯﾄVSV制御", 379, 232, 0x00},
                 {0xEF, 7, 0x02, 14, u"ｻｰｷｯﾄ ﾘﾚｰ制御", 192, 448, 0x00},
                 {0xEF, 7, 0x01, 15, u"ｱｲﾄﾞﾙｱｯﾌﾟVSV制御", 192, 424, 0x00},
                 {0xEF, 8, 0x80, 16, u"排気ﾊﾞｲﾊﾟｽ弁制御", 563, 256, 0x00},
                 {0xEF, 8, 0x40, 17, u"排気切替弁制御", 563, 232, 0x00},
                 {0xEF, 8, 0x20, 18, u"吸気切替弁制御", 379, 448, 0x00},
                 {0xEF, 8, 0x10, 19, u"ｴｱﾌﾞﾘｰﾄﾞ制御", 563, 280, 0x00},
                 {0xEF, 8, 0x08, 20, u"ｵｲﾙ自動給油制御", 563, 304, 0x00},
                 {0xEF, 8, 0x04, 21, u"過給圧VSV制御", 379, 424, 0x00},
                 {0xEF, 8, 0x02, 22, u"VVT制御", 379, 400, 0x00},
                 {0xEF, 8, 0x01, 23, u"ｽｰﾊﾟｰﾁｬｰｼﾞｬｰ制御ﾘﾚｰ", 379, 376, 0x00},
             }},
        },
        0,
        13,
        9,
        QColor(224, 224, 224),
        {{64, 121}, {192, 177}, {379, 177}, {563, 169}}};
    return d;
}

const MonitorDefinition& MonitorTables::engineAnalog() {
    static const MonitorDefinition d{
        "Form15",
        "Form11",
        "monitor_analog",
        "SPEED",
        true,
        {
            {11, u"点火時期", u"BTDC", 0, 60, 80, 112},
            {12, u"ｲﾝｼﾞｪｸﾀｰ", u"msec", 0, 60, 176, 112},
            {13, u"ISCﾃﾞｭｰﾃｨｰ比", u"％", 0, 100, 560, 112},
            {14, u"ISCｽﾃｯﾌﾟ数", u"step", 0, 150, 656, 112},
            {0, u"ｴﾝｼﾞﾝ負荷値", u"％", 0, 100, 80, 240},
            {1, u"ｴﾝｼﾞﾝ水温", u"℃", -30, 150, 176, 240},
            {2, u"燃料圧力", u"kPa", 0, 800, 272, 240},
            {3, u"ｲﾝﾃｰｸ圧力", u"kPa", 0, 300, 368, 240},
            {4, u"吸入空気温度", u"℃", -20, 100, 464, 240},
            {5, u"ｴｱﾌﾛｰ率", u"gm/s", 0, 800, 560, 240, 49},
            {6, u"ｽﾛｯﾄﾙ位置", u"％", 0, 100, 656, 240},
            {7, nullptr, u"V", 0, 1.5f, 80, 368},
            {8, nullptr, u"％", -100, 100, 176, 368},
            {9, nullptr, u"V", 0, 1.5f, 272, 368},
            {10, nullptr, u"％", -100, 100, 368, 368},
        },
        {{7, u"Ｏ2 ｾﾝｻｰ( 1 )", 80, 352, 185}, {9, u"Ｏ2 ｾﾝｻｰ( 2 )", 272, 352, 185}},
        {
            {0x04, {level(0, EngineLoad, "##0")}},
            {0x05, {level(1, CoolantTemperature, "###0")}},
            {0x0A, {level(2, FuelPressure, "##0")}},
            {0x0B, {level(3, IntakePressure, "##0")}},
            {0x0C, {meter(0, EngineSpeedThousand)}},
            {0x0D, {meterAndDigit(1, VehicleSpeed)}},
            {0x0E, {level(11, IgnitionTiming, "##0")}},
            {0x0F, {level(4, IntakeAirTemperature, "###0")}},
            {0x10, {level(5, AirFlow, "##0.#")}},
            {0x11, {level(6, ThrottlePosition, "##0")}},
            oxygenSensorRow(0x14, 7),
            oxygenSensorRow(0x15, 7),
            oxygenSensorRow(0x16, 7),
            oxygenSensorRow(0x17, 7),
            oxygenSensorRow(0x18, 9),
            oxygenSensorRow(0x19, 9),
            oxygenSensorRow(0x1A, 9),
            oxygenSensorRow(0x1B, 9),
            {0xE4, {level(12, InjectorTime, "#0.0")}},
            {0xE5, {level(14, IscSteps, "##0")}},
            {0xE6, {level(13, IscDuty, "##0")}},
        },
        {},
        0,
        0,
        9,
        QColor(255, 255, 255)};
    return d;
}

const MonitorDefinition& MonitorTables::trc() {
    static const MonitorDefinition d{
        "Form56",
        "Form55",
        "monitor",
        "SPEED",
        false,
        plus(baseGauges(),
             {
                 {0, u"ｱｸｾﾙNo.1ｾﾝｻ", u"V", 0, 6, 80, 240},
                 {2, u"ｱｸｾﾙNo.2ｾﾝｻ", u"V", 0, 6, 176, 240},
                 {3, u"ｽﾛｯﾄﾙNo.2ｾﾝｻ", u"V", 0, 6, 272, 240},
                 {4, u"ｽﾛｯﾄﾙ要求開度", u"V", 0, 6, 368, 240},
                 {7, u"ｽﾛｯﾄﾙﾓｰﾀ(開)", u"％", 0, 100, 464, 240},
                 {8, u"ｽﾛｯﾄﾙﾓｰﾀ(閉)", u"％", 0, 100, 560, 240},
                 {9, u"ｽﾛｯﾄﾙｽﾃｯﾌﾟ", u"％", 0, 100, 656, 240},
                 {10, u"ｽﾛｯﾄﾙ全閉学習", u"V", 0, 6, 80, 368},
                 {12, u"ｱｸｾﾙ全閉学習", u"deg", 0, 150, 176, 368},
                 {13, u"ｽﾛｯﾄﾙﾓｰﾀ電流", u"A", 0, 20, 272, 368},
                 {14, u"ｸﾗｯﾁ電流", u"A", 0, 3, 368, 368},
             }),
        {},
        plus(baseRows(),
             {
                 {0xB2,
                  {level(0, AccelSensor1Volts, "0.00"), level(2, AccelSensor2Volts, "0.00"),
                   level(3, ThrottleSensor2Volts, "0.00"), level(4, ThrottleTargetVolts, "0.00"),
                   level(7, ThrottleMotorOpen, "##0"), level(8, ThrottleMotorClose, "##0")}},
                 {0xB3,
                  {lamps(), level(9, ThrottleStep, "##0"), level(10, ThrottleClosedLearn, "0.00"),
                   level(12, AccelClosedLearn, "##0"), level(13, ThrottleMotorCurrent, "#0.0"),
                   level(14, ClutchCurrent, "0.00")}},
             }),
        {{"Label6",
          {
              {0xB3, 6, 0x40, 1, u"    ｽﾛｯﾄﾙﾓｰﾀ作動      THMO   ", 600, 408, 0x00},
              {0xB3, 6, 0x20, 2, u"   電ｽﾛ ｸﾗｯﾁ作動   CLT", 456, 440, 0x00},
              {0xB3, 6, 0x10, 3, u" 電ｽﾛ ｱｸﾁｭｴｰﾀ電源 POWR", 456, 408, 0x00},
              {0xB3, 6, 0x08, 4, u"    ｱｸｾﾙｾﾝｻ全閉     AIDL", 456, 344, 0x00},
              {0xB3, 6, 0x04, 5, u"    ｽﾛｯﾄﾙｾﾝｻ全閉     TIDL ", 456, 376, 0x00},
              {0xB3, 6, 0x02, 6, u"  退避走行 ｻﾌﾞCPU  FAIL", 600, 344, 0x00},
              {0xB3, 6, 0x01, 7, u"  退避走行 ﾒｲﾝCPU  FAIM", 600, 376, 0x00},
          }}},
        129,
        25,
        9,
        QColor(255, 255, 255)};
    return d;
}

const MonitorDefinition& MonitorTables::ect() {
    static const MonitorDefinition d{
        "Form59",
        "Form58",
        "monitor",
        " ECT-SPEED",
        false,
        {
            {11, u"点火時期", u"BTDC", 0, 60, 80, 112},
            {6, u"ｽﾛｯﾄﾙ位置", u"％", 0, 100, 176, 112},
            {3, u"ｲﾝﾃｰｸ圧力", u"kPa", 0, 300, 560, 112},
            {5, u"ｴｱﾌﾛｰ率", u"gm/s", 0, 800, 656, 112, 49},
            {0, u"ｴﾝｼﾞﾝ負荷値", u"％", 0, 100, 80, 240},
            {1, u"ｴﾝｼﾞﾝ水温", u"℃", -30, 150, 176, 240},
            {2, u"A/T油温度", u"℃", -50, 250, 272, 240},
            {4, u"ｲﾝﾌﾟｯﾄ ｼｬﾌﾄ", u"RPM", 0, 12000, 368, 240, 41, 49},
            {7, u"NC0 ｸﾗｯﾁ", u"RPM", 0, 12000, 464, 240, 41, 49},
            {8, u"NC2 ｸﾗｯﾁ", u"RPM", 0, 12000, 560, 240, 41, 49},
            {9, u"ｶｳﾝﾀ ｷﾞｱ", u"RPM", 0, 12000, 656, 240, 41, 49},
        },
        {},
        {
            {0x04, {level(0, EngineLoad, "##0")}},
            {0x05, {level(1, CoolantTemperature, "###0")}},
            {0x0B, {level(3, IntakePressure, "##0")}},
            {0x0C, {meter(0, EngineSpeedThousand)}},
            {0x0E, {level(11, IgnitionTiming, "##0")}},
            {0x10, {level(5, AirFlow, "##0.#")}},
            {0x11, {level(6, ThrottlePosition, "##0")}},
            {0xB4, {level(2, AtfTemperature, "##0"), level(2, AtfTemperatureFine, "##0")}},
            {0xF7, {level(4, InputShaftSpeed, "####0")}},
            {0xF8, {lamps()}},
            {0xF9, {lamps()}},
            {0xFA, {meterAndDigit(1, EctSpeed)}},
            {0xFB, {lamps()}},
            {0xFC, {level(7, Nc0ClutchSpeed, "####0")}},
            {0xFD, {level(8, Nc2ClutchSpeed, "####0")}},
            {0xFE, {level(9, CounterGearSpeed, "####0")}},
        },
        {{"Label12",
          {
              {0xF8, 6, 0x20, 18, u"ST ﾀｲﾐﾝｸﾞｿﾚﾉｲﾄﾞ", 408, 376, 0x00},
              {0xF8, 6, 0x10, 19, u"O/D ｶｯﾄｿﾚﾉｲﾄﾞ", 408, 400, 0x00},
              {0xF8, 6, 0x08, 20, u"ﾛｯｸｱｯﾌﾟ状態", 408, 424, 0x00},
              {0xF9, 6, 0x80, 0, u"ｸﾙｰｽﾞｺﾝﾄﾛｰﾙ O/Dｶｯﾄ", 408, 352, 0x00},
              {0xF9, 6, 0x20, 2, u"K/D ｷｯｸﾀﾞｳﾝ中", 240, 424, 0x00},
              {0xF9, 6, 0x10, 3, u"O/D ｽｲｯﾁ OFF", 240, 448, 0x00},
              {0xF9, 6, 0x08, 4, u"PWR 電ｽﾛPWRﾓｰﾄﾞ", 240, 400, 0x00},
              {0xF9, 6, 0x04, 5, u"ｼﾌﾄﾎﾟｼﾞｼｮﾝ - R", 240, 352, 0x00},
              {0xF9, 6, 0x02, 6, u"ｼﾌﾄﾎﾟｼﾞｼｮﾝ - 2", 72, 376, 0x00},
              {0xF9, 6, 0x01, 7, u"ｼﾌﾄﾎﾟｼﾞｼｮﾝ - L", 72, 352, 0x00},
              {0xF9, 7, 0x08, 12, u"ｼﾌﾄﾎﾟｼﾞｼｮﾝ - Snow", 240, 376, 0x84},
              {0xF9, 7, 0x04, 13, u"ｼﾌﾄﾎﾟｼﾞｼｮﾝ - D( 5 )", 72, 448, 0x84},
              {0xF9, 7, 0x02, 14, u"ｼﾌﾄﾎﾟｼﾞｼｮﾝ - D( 4 )", 72, 424, 0x84},
              {0xF9, 7, 0x01, 15, u"ｼﾌﾄﾎﾟｼﾞｼｮﾝ - 3", 72, 400, 0x84},
              {0xFB, 6, 0x08, 21, u"SLD ﾃﾞﾌﾛｯｸ ﾃﾞｭｰﾃｨ", 576, 352, 0x00},
              {0xFB, 6, 0x04, 22, u"SLT ﾗｲﾝ圧 ﾃﾞｭｰﾃｨ", 576, 376, 0x00},
              {0xFB, 6, 0x02, 23, u"SLU ﾛｯｸｱｯﾌﾟ ﾃﾞｭｰﾃｨ", 576, 400, 0x00},
              {0xFB, 6, 0x01, 24, u"SLN 係合圧 ﾃﾞｭｰﾃｨ", 576, 424, 0x00},
          }}},
        149,
        15,
        9.75,
        QColor(255, 255, 255)};
    return d;
}

const MonitorDefinition& MonitorTables::cruise() {
    static const MonitorDefinition d{
        "Form61",
        "Form60",
        "monitor",
        "SPEED",
        false,
        plus(baseGauges(),
             {
                 {0, u"ｸﾙｰｽﾞ車速", u"km/h", 0, 200, 80, 240},
                 {2, u"ｸﾙｰｽﾞｾｯﾄ車速", u"km/h", 0, 200, 176, 240},
                 {3, u"ｽﾛｯﾄﾙ要求開度", u"度", 0, 100, 272, 240},
                 {4, u"要求加速度", u"km/h/s", -4000, 4000, 368, 240, 49, 49},
                 {7, u"現在車間距離", u"M", 0, 300, 464, 240},
                 {8, u"ｸﾙｰｽﾞ操舵角", u"度", -40000, 40000, 560, 240, 49, 52},
                 {9, u"ｸﾙｰｽﾞﾖｰﾚｰﾄ", u"deg/s", -8000, 8000, 656, 240, 41, 49},
             }),
        {},
        plus(baseRows(),
             {
                 {0xB6,
                  {level(0, CruiseSpeed, "##0"), level(2, CruiseSetSpeed, "##0"),
                   level(3, CruiseThrottleTarget, "##0"), lamps()}},
                 {0xB9,
                  {level(4, CruiseAcceleration, "####0.0"), level(7, CruiseGap, "##0"),
                   level(8, CruiseSteeringAngle, "#####0"), lamps()}},
                 {0xBA, {level(9, CruiseYawRate, "####0")}},
             }),
        {{"Label8",
          {
              {0xB6, 9, 0x80, 0, u"ｼﾌﾄﾚﾊﾞｰ位置D時", 64, 352, 0x00},
              {0xB6, 9, 0x40, 1, u"ｸﾙｰｽﾞ制御中", 64, 376, 0x00},
              {0xB6, 9, 0x20, 2, u"ｸﾙｰｽﾞ ﾒｲﾝSW ﾒｲﾝCPU", 64, 400, 0x00},
              {0xB6, 9, 0x10, 3, u"ｸﾙｰｽﾞ ﾒｲﾝSW ｻﾌﾞCPU", 64, 424, 0x00},
              {0xB6, 9, 0x08, 4, u"ｸﾙｰｽﾞ ﾒｲﾝSW ｻﾌﾞCPU", 64, 448, 0x00},
              {0xB6, 9, 0x04, 5, u"ｸﾙｰｽﾞ ﾒｲﾝSW ﾒｲﾝCPU", 233, 352, 0x00},
              {0xB6, 9, 0x02, 6, u"ｸﾙｰｽﾞ ﾒｲﾝSW ｻﾌﾞCPU", 233, 376, 0x00},
              {0xB6, 9, 0x01, 7, u"ｸﾙｰｽﾞ ﾒｲﾝSW ﾒｲﾝCPU", 233, 400, 0x00},
              {0xB6, 10, 0x20, 10, u"ｸﾙｰｽﾞ SW CANCEL", 233, 424, 0x00},
              {0xB6, 10, 0x10, 11, u"ｸﾙｰｽﾞ SW SET/COAST", 233, 448, 0x00},
              {0xB6, 10, 0x08, 12, u"ｸﾙｰｽﾞ SW REC/ACC", 402, 352, 0x00},
              {0xB6, 10, 0x04, 13, u"ﾌﾞﾚｰｷ ﾒｲﾝCPU", 402, 376, 0x00},
              {0xB6, 10, 0x02, 14, u"ﾌﾞﾚｰｷ2 ｻﾌﾞCPU", 402, 400, 0x00},
              {0xB6, 10, 0x01, 15, u"ﾌﾞﾚｰｷ1 ｻﾌﾞCPU", 402, 424, 0x00},
              {0xB9, 11, 0x80, 16, u"車間時間設定 0", 402, 448, 0x00},
              {0xB9, 11, 0x40, 17, u"車間時間設定 1", 571, 352, 0x00},
              {0xB9, 11, 0x08, 20, u"ﾚｰｻﾞｰｸﾙｰｽﾞｵﾌﾟｼｮﾝ選択", 571, 376, 0x00},
              {0xB9, 11, 0x04, 21, u"ﾚｰｻﾞｰｸﾙｰｽﾞ O/Dｶｯﾄ", 571, 400, 0x00},
              {0xB9, 11, 0x02, 22, u"ﾚｰｻﾞｰｸﾙｰｽﾞ 3速ｼﾌﾄﾀﾞｳﾝ", 571, 424, 0x00},
              {0xB9, 11, 0x01, 23, u"ﾚｰｻﾞｰｸﾙｰｽﾞ 警報", 571, 448, 0x00},
          }}},
        161,
        14,
        9,
        QColor(255, 255, 255)};
    return d;
}
