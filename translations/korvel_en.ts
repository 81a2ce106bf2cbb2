<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ja">
<context>
    <name>AdSettings</name>
    <message>
        <source>設定ファイル ADDATLIST.DAT を作成できません</source>
        <translation>Cannot create the settings file ADDATLIST.DAT</translation>
    </message>
    <message>
        <source>0（シミュレーション）</source>
        <translation>0 (simulation)</translation>
    </message>
    <message>
        <source>設定ファイル ADDATLIST.DAT が壊れています。使用ポート：%1</source>
        <translation>The settings file ADDATLIST.DAT is damaged; port in use: %1. Save it afresh with F4 (A/D SETUP)</translation>
    </message>
    <message>
        <source>「%1」</source>
        <translation>“%1”</translation>
    </message>
    <message>
        <source>%1%2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>設定ファイルの%1の校正値は使えません。「 Ｆ ４ 」で設定し直してください</source>
        <translation>The calibration of %1 in the settings file is unusable. Press F4 (A/D SETUP) to set it again</translation>
    </message>
</context>
<context>
    <name>ChartScreen</name>
    <message>
        <source>秒</source>
        <translation>s</translation>
    </message>
</context>
<context>
    <name>CodeReply</name>
    <message>
        <source>表示できないコード: </source>
        <translation>Codes not shown: </translation>
    </message>
    <message>
        <source> ほか%1件</source>
        <translation> and %1 more</translation>
    </message>
</context>
<context>
    <name>DataFolder</name>
    <message>
        <source>%1 に書き込めないため、%2 に保存します</source>
        <translation>Cannot write to %1: saving to %2 instead</translation>
    </message>
    <message>
        <source>%1 に書き込めません。設定とログは保存できません</source>
        <translation>Cannot write to %1: settings and logs cannot be saved. Start KORVEL with --data-dir DIR</translation>
    </message>
    <message>
        <source>設定ファイルとログを置けるフォルダがありません。
%1 にも %2 にも書き込めず、読める設定ファイル %3 もありません。</source>
        <translation>There is no folder for the settings file and the logs.
Neither %1 nor %2 can be written, and there is no readable settings file %3.</translation>
    </message>
</context>
<context>
    <name>EcuLink</name>
    <message>
        <source>専用アダプター</source>
        <translation>the 9600-baud adapter</translation>
    </message>
    <message>
        <source>%1、%2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 に接続しました（%2）</source>
        <translation>Connected to %1 (%2)</translation>
    </message>
</context>
<context>
    <name>EcuSelectScreen</name>
    <message>
        <source>データ通信を行いたい項目をファンクション キー「 Ｆ １ ～ Ｆ ５ 」から選択して実行してください</source>
        <translation>Choose the ECU to talk to with function keys F1 to F5</translation>
    </message>
</context>
<context>
    <name>Elm327Session</name>
    <message>
        <source>K ライン ISO 14230</source>
        <translation>K-line ISO 14230</translation>
    </message>
</context>
<context>
    <name>FileBoxScreen</name>
    <message>
        <source>リプレイ表示したいファイルＢＯＸを「 カーソル 」キーで選択して「 Ｅｎｔｅｒ 」キーを押してください</source>
        <translation>Choose the file box to replay with the cursor keys and press Enter</translation>
    </message>
    <message>
        <source>ファイルＢＯＸを「 カーソル 」キーで選択して「 Ｅｎｔｅｒ 」キーを押してください</source>
        <translation>Choose a file box with the cursor keys and press Enter</translation>
    </message>
    <message>
        <source>ログファイル %1 を作り直せません（削除できません）</source>
        <translation>Cannot empty log file %1 (it cannot be deleted). Check its permissions, or choose another box</translation>
    </message>
    <message>
        <source>ログファイル %1 を作成できません（%2）</source>
        <translation>Cannot create log file %1 (%2). Check the data folder, or choose another box</translation>
    </message>
    <message>
        <source>ログファイル %1 を読み込めません（%2）</source>
        <translation>Cannot read log file %1 (%2). Choose another box and press Enter</translation>
    </message>
</context>
<context>
    <name>FreezeFrameScreen</name>
    <message>
        <source>フリーズフレーム（エンジン ＥＣＵ）</source>
        <translation>Freeze frame (engine ECU)</translation>
    </message>
    <message>
        <source>フリーズフレーム 0（ECU %1）</source>
        <translation>Freeze frame 0 (ECU %1)</translation>
    </message>
    <message>
        <source>ＥＣＵがフリーズフレームに応答しません</source>
        <translation>The ECU does not answer for its freeze frame</translation>
    </message>
    <message>
        <source>フリーズフレームは記録されていません</source>
        <translation>No freeze frame stored</translation>
    </message>
    <message>
        <source>記録したコード</source>
        <translation>Code that stored it</translation>
    </message>
    <message>
        <source>メーカー固有コード</source>
        <translation>Manufacturer-specific code</translation>
    </message>
</context>
<context>
    <name>GenericCodeTexts</name>
    <message>
        <source>燃料量レギュレーター制御回路/断線</source>
        <translation>Fuel volume regulator control circuit/open</translation>
    </message>
    <message>
        <source>燃料量レギュレーター制御回路 範囲/性能</source>
        <translation>Fuel volume regulator control circuit range/performance</translation>
    </message>
    <message>
        <source>燃料量レギュレーター制御回路 低</source>
        <translation>Fuel volume regulator control circuit low</translation>
    </message>
    <message>
        <source>燃料量レギュレーター制御回路 高</source>
        <translation>Fuel volume regulator control circuit high</translation>
    </message>
    <message>
        <source>燃料遮断弁 A 制御回路/断線</source>
        <translation>Fuel shutoff valve &quot;A&quot; control circuit/open</translation>
    </message>
    <message>
        <source>燃料遮断弁 A 制御回路 低</source>
        <translation>Fuel shutoff valve &quot;A&quot; control circuit low</translation>
    </message>
    <message>
        <source>燃料遮断弁 A 制御回路 高</source>
        <translation>Fuel shutoff valve &quot;A&quot; control circuit high</translation>
    </message>
    <message>
        <source>エンジン位置システム性能 (バンク1)</source>
        <translation>Engine position system performance (bank 1)</translation>
    </message>
    <message>
        <source>エンジン位置システム性能 (バンク2)</source>
        <translation>Engine position system performance (bank 2)</translation>
    </message>
    <message>
        <source>カムシャフト位置 A アクチュエーター回路 (バンク1)</source>
        <translation>&quot;A&quot; camshaft position actuator circuit (bank 1)</translation>
    </message>
    <message>
        <source>カムシャフト位置 A 進角過多またはシステム性能 (バンク1)</source>
        <translation>&quot;A&quot; camshaft position - timing over-advanced or system performance (bank 1)</translation>
    </message>
    <message>
        <source>カムシャフト位置 A 遅角過多 (バンク1)</source>
        <translation>&quot;A&quot; camshaft position - timing over-retarded (bank 1)</translation>
    </message>
    <message>
        <source>カムシャフト位置 B アクチュエーター回路 (バンク1)</source>
        <translation>&quot;B&quot; camshaft position actuator circuit (bank 1)</translation>
    </message>
    <message>
        <source>カムシャフト位置 B 進角過多またはシステム性能 (バンク1)</source>
        <translation>&quot;B&quot; camshaft position - timing over-advanced or system performance (bank 1)</translation>
    </message>
    <message>
        <source>カムシャフト位置 B 遅角過多 (バンク1)</source>
        <translation>&quot;B&quot; camshaft position - timing over-retarded (bank 1)</translation>
    </message>
    <message>
        <source>クランク角 - カム角 相関 (バンク1 センサーA)</source>
        <translation>Crankshaft position - camshaft position correlation (bank 1 sensor A)</translation>
    </message>
    <message>
        <source>クランク角 - カム角 相関 (バンク1 センサーB)</source>
        <translation>Crankshaft position - camshaft position correlation (bank 1 sensor B)</translation>
    </message>
    <message>
        <source>クランク角 - カム角 相関 (バンク2 センサーA)</source>
        <translation>Crankshaft position - camshaft position correlation (bank 2 sensor A)</translation>
    </message>
    <message>
        <source>クランク角 - カム角 相関 (バンク2 センサーB)</source>
        <translation>Crankshaft position - camshaft position correlation (bank 2 sensor B)</translation>
    </message>
    <message>
        <source>カムシャフト位置 A アクチュエーター回路 (バンク2)</source>
        <translation>&quot;A&quot; camshaft position actuator circuit (bank 2)</translation>
    </message>
    <message>
        <source>カムシャフト位置 A 進角過多またはシステム性能 (バンク2)</source>
        <translation>&quot;A&quot; camshaft position - timing over-advanced or system performance (bank 2)</translation>
    </message>
    <message>
        <source>カムシャフト位置 A 遅角過多 (バンク2)</source>
        <translation>&quot;A&quot; camshaft position - timing over-retarded (bank 2)</translation>
    </message>
    <message>
        <source>カムシャフト位置 B アクチュエーター回路 (バンク2)</source>
        <translation>&quot;B&quot; camshaft position actuator circuit (bank 2)</translation>
    </message>
    <message>
        <source>カムシャフト位置 B 進角過多またはシステム性能 (バンク2)</source>
        <translation>&quot;B&quot; camshaft position - timing over-advanced or system performance (bank 2)</translation>
    </message>
    <message>
        <source>カムシャフト位置 B 遅角過多 (バンク2)</source>
        <translation>&quot;B&quot; camshaft position - timing over-retarded (bank 2)</translation>
    </message>
    <message>
        <source>吸気バルブ制御ソレノイド回路 範囲/性能 (バンク1)</source>
        <translation>Intake valve control solenoid circuit range/performance (bank 1)</translation>
    </message>
    <message>
        <source>排気バルブ制御ソレノイド回路 範囲/性能 (バンク1)</source>
        <translation>Exhaust valve control solenoid circuit range/performance (bank 1)</translation>
    </message>
    <message>
        <source>吸気バルブ制御ソレノイド回路 範囲/性能 (バンク2)</source>
        <translation>Intake valve control solenoid circuit range/performance (bank 2)</translation>
    </message>
    <message>
        <source>排気バルブ制御ソレノイド回路 範囲/性能 (バンク2)</source>
        <translation>Exhaust valve control solenoid circuit range/performance (bank 2)</translation>
    </message>
    <message>
        <source>O2 センサーヒーター制御回路 (バンク1 センサー1)</source>
        <translation>HO2S heater control circuit (bank 1 sensor 1)</translation>
    </message>
    <message>
        <source>O2 センサーヒーター制御回路 低 (バンク1 センサー1)</source>
        <translation>HO2S heater control circuit low (bank 1 sensor 1)</translation>
    </message>
    <message>
        <source>O2 センサーヒーター制御回路 高 (バンク1 センサー1)</source>
        <translation>HO2S heater control circuit high (bank 1 sensor 1)</translation>
    </message>
    <message>
        <source>ターボ/スーパーチャージャー バイパス弁制御回路</source>
        <translation>Turbo/super charger bypass valve control circuit</translation>
    </message>
    <message>
        <source>ターボ/スーパーチャージャー バイパス弁制御回路 低</source>
        <translation>Turbo/super charger bypass valve control circuit low</translation>
    </message>
    <message>
        <source>ターボ/スーパーチャージャー バイパス弁制御回路 高</source>
        <translation>Turbo/super charger bypass valve control circuit high</translation>
    </message>
    <message>
        <source>O2 センサーヒーター制御回路 (バンク1 センサー2)</source>
        <translation>HO2S heater control circuit (bank 1 sensor 2)</translation>
    </message>
    <message>
        <source>O2 センサーヒーター制御回路 低 (バンク1 センサー2)</source>
        <translation>HO2S heater control circuit low (bank 1 sensor 2)</translation>
    </message>
    <message>
        <source>O2 センサーヒーター制御回路 高 (バンク1 センサー2)</source>
        <translation>HO2S heater control circuit high (bank 1 sensor 2)</translation>
    </message>
    <message>
        <source>ターボ/スーパーチャージャー バイパス弁制御回路 範囲/性能</source>
        <translation>Turbo/super charger bypass valve control circuit range/performance</translation>
    </message>
    <message>
        <source>O2 センサー信号の入れ違い バンク1 センサー1/バンク2 センサー1</source>
        <translation>O2 sensor signals swapped bank 1 sensor 1/bank 2 sensor 1</translation>
    </message>
    <message>
        <source>O2 センサー信号の入れ違い バンク1 センサー2/バンク2 センサー2</source>
        <translation>O2 sensor signals swapped bank 1 sensor 2/bank 2 sensor 2</translation>
    </message>
    <message>
        <source>O2 センサーヒーター制御回路 (バンク1 センサー3)</source>
        <translation>HO2S heater control circuit (bank 1 sensor 3)</translation>
    </message>
    <message>
        <source>O2 センサーヒーター制御回路 低 (バンク1 センサー3)</source>
        <translation>HO2S heater control circuit low (bank 1 sensor 3)</translation>
    </message>
    <message>
        <source>O2 センサーヒーター制御回路 高 (バンク1 センサー3)</source>
        <translation>HO2S heater control circuit high (bank 1 sensor 3)</translation>
    </message>
    <message>
        <source>ターボ/スーパーチャージャー 過給圧制御 A 回路/断線</source>
        <translation>Turbo/super charger boost control &quot;A&quot; circuit/open</translation>
    </message>
    <message>
        <source>ターボ/スーパーチャージャー 過給圧制御 A 回路 範囲/性能</source>
        <translation>Turbo/super charger boost control &quot;A&quot; circuit range/performance</translation>
    </message>
    <message>
        <source>ターボ/スーパーチャージャー 過給圧制御 A 回路 低</source>
        <translation>Turbo/super charger boost control &quot;A&quot; circuit low</translation>
    </message>
    <message>
        <source>ターボ/スーパーチャージャー 過給圧制御 A 回路 高</source>
        <translation>Turbo/super charger boost control &quot;A&quot; circuit high</translation>
    </message>
    <message>
        <source>ターボ/スーパーチャージャー タービン過回転</source>
        <translation>Turbo/super charger turbine overspeed</translation>
    </message>
    <message>
        <source>O2 センサーヒーター制御回路 (バンク2 センサー1)</source>
        <translation>HO2S heater control circuit (bank 2 sensor 1)</translation>
    </message>
    <message>
        <source>O2 センサーヒーター制御回路 低 (バンク2 センサー1)</source>
        <translation>HO2S heater control circuit low (bank 2 sensor 1)</translation>
    </message>
    <message>
        <source>O2 センサーヒーター制御回路 高 (バンク2 センサー1)</source>
        <translation>HO2S heater control circuit high (bank 2 sensor 1)</translation>
    </message>
    <message>
        <source>O2 センサーヒーター抵抗 (バンク1 センサー1)</source>
        <translation>HO2S heater resistance (bank 1 sensor 1)</translation>
    </message>
    <message>
        <source>O2 センサーヒーター抵抗 (バンク1 センサー2)</source>
        <translation>HO2S heater resistance (bank 1 sensor 2)</translation>
    </message>
    <message>
        <source>O2 センサーヒーター抵抗 (バンク1 センサー3)</source>
        <translation>HO2S heater resistance (bank 1 sensor 3)</translation>
    </message>
    <message>
        <source>O2 センサーヒーター制御回路 (バンク2 センサー2)</source>
        <translation>HO2S heater control circuit (bank 2 sensor 2)</translation>
    </message>
    <message>
        <source>O2 センサーヒーター制御回路 低 (バンク2 センサー2)</source>
        <translation>HO2S heater control circuit low (bank 2 sensor 2)</translation>
    </message>
    <message>
        <source>O2 センサーヒーター制御回路 高 (バンク2 センサー2)</source>
        <translation>HO2S heater control circuit high (bank 2 sensor 2)</translation>
    </message>
    <message>
        <source>O2 センサーヒーター抵抗 (バンク2 センサー1)</source>
        <translation>HO2S heater resistance (bank 2 sensor 1)</translation>
    </message>
    <message>
        <source>O2 センサーヒーター抵抗 (バンク2 センサー2)</source>
        <translation>HO2S heater resistance (bank 2 sensor 2)</translation>
    </message>
    <message>
        <source>O2 センサーヒーター抵抗 (バンク2 センサー3)</source>
        <translation>HO2S heater resistance (bank 2 sensor 3)</translation>
    </message>
    <message>
        <source>O2 センサーヒーター制御回路 (バンク2 センサー3)</source>
        <translation>HO2S heater control circuit (bank 2 sensor 3)</translation>
    </message>
    <message>
        <source>O2 センサーヒーター制御回路 低 (バンク2 センサー3)</source>
        <translation>HO2S heater control circuit low (bank 2 sensor 3)</translation>
    </message>
    <message>
        <source>O2 センサーヒーター制御回路 高 (バンク2 センサー3)</source>
        <translation>HO2S heater control circuit high (bank 2 sensor 3)</translation>
    </message>
    <message>
        <source>エアアシストインジェクター制御 範囲/性能</source>
        <translation>Air assisted injector control range/performance</translation>
    </message>
    <message>
        <source>エアアシストインジェクター制御回路 異常または低</source>
        <translation>Air assisted injector control circuit or circuit low</translation>
    </message>
    <message>
        <source>エアアシストインジェクター制御回路 高</source>
        <translation>Air assisted injector control circuit high</translation>
    </message>
    <message>
        <source>吸気管圧/エアフロー - スロットル開度 相関</source>
        <translation>MAP/MAF - TP correlation</translation>
    </message>
    <message>
        <source>吸気管絶対圧 - 大気圧 相関</source>
        <translation>Manifold absolute pressure - barometric pressure correlation</translation>
    </message>
    <message>
        <source>外気温センサー回路</source>
        <translation>Ambient air temp. sensor circuit</translation>
    </message>
    <message>
        <source>外気温センサー 範囲/性能</source>
        <translation>Ambient air temp. sensor range/performance</translation>
    </message>
    <message>
        <source>外気温センサー回路 低入力</source>
        <translation>Ambient air temp. sensor circuit low input</translation>
    </message>
    <message>
        <source>外気温センサー回路 高入力</source>
        <translation>Ambient air temp. sensor circuit high input</translation>
    </message>
    <message>
        <source>外気温センサー回路 間欠</source>
        <translation>Ambient air temp. sensor circuit intermittent</translation>
    </message>
    <message>
        <source>吸気バルブ制御ソレノイド回路 (バンク1)</source>
        <translation>Intake valve control solenoid circuit (bank 1)</translation>
    </message>
    <message>
        <source>吸気バルブ制御ソレノイド回路 低 (バンク1)</source>
        <translation>Intake valve control solenoid circuit low (bank 1)</translation>
    </message>
    <message>
        <source>吸気バルブ制御ソレノイド回路 高 (バンク1)</source>
        <translation>Intake valve control solenoid circuit high (bank 1)</translation>
    </message>
    <message>
        <source>排気バルブ制御ソレノイド回路 (バンク1)</source>
        <translation>Exhaust valve control solenoid circuit (bank 1)</translation>
    </message>
    <message>
        <source>排気バルブ制御ソレノイド回路 低 (バンク1)</source>
        <translation>Exhaust valve control solenoid circuit low (bank 1)</translation>
    </message>
    <message>
        <source>排気バルブ制御ソレノイド回路 高 (バンク1)</source>
        <translation>Exhaust valve control solenoid circuit high (bank 1)</translation>
    </message>
    <message>
        <source>吸気バルブ制御ソレノイド回路 (バンク2)</source>
        <translation>Intake valve control solenoid circuit (bank 2)</translation>
    </message>
    <message>
        <source>吸気バルブ制御ソレノイド回路 低 (バンク2)</source>
        <translation>Intake valve control solenoid circuit low (bank 2)</translation>
    </message>
    <message>
        <source>吸気バルブ制御ソレノイド回路 高 (バンク2)</source>
        <translation>Intake valve control solenoid circuit high (bank 2)</translation>
    </message>
    <message>
        <source>排気バルブ制御ソレノイド回路 (バンク2)</source>
        <translation>Exhaust valve control solenoid circuit (bank 2)</translation>
    </message>
    <message>
        <source>排気バルブ制御ソレノイド回路 低 (バンク2)</source>
        <translation>Exhaust valve control solenoid circuit low (bank 2)</translation>
    </message>
    <message>
        <source>排気バルブ制御ソレノイド回路 高 (バンク2)</source>
        <translation>Exhaust valve control solenoid circuit high (bank 2)</translation>
    </message>
    <message>
        <source>燃料レール/システム圧 低すぎ</source>
        <translation>Fuel rail/system pressure - too low</translation>
    </message>
    <message>
        <source>燃料レール/システム圧 高すぎ</source>
        <translation>Fuel rail/system pressure - too high</translation>
    </message>
    <message>
        <source>燃圧レギュレーター1 性能</source>
        <translation>Fuel pressure regulator 1 performance</translation>
    </message>
    <message>
        <source>燃圧レギュレーター1 制御回路</source>
        <translation>Fuel pressure regulator 1 control circuit</translation>
    </message>
    <message>
        <source>燃圧レギュレーター1 制御回路 低</source>
        <translation>Fuel pressure regulator 1 control circuit low</translation>
    </message>
    <message>
        <source>燃圧レギュレーター1 制御回路 高</source>
        <translation>Fuel pressure regulator 1 control circuit high</translation>
    </message>
    <message>
        <source>燃料系統の漏れ検出 (大)</source>
        <translation>Fuel system leak detected - large leak</translation>
    </message>
    <message>
        <source>燃料系統の漏れ検出 (小)</source>
        <translation>Fuel system leak detected - small leak</translation>
    </message>
    <message>
        <source>吸気温センサー2 回路</source>
        <translation>Intake air temp. sensor 2 circuit</translation>
    </message>
    <message>
        <source>吸気温センサー2 回路 範囲/性能</source>
        <translation>Intake air temp. sensor 2 circuit range/performance</translation>
    </message>
    <message>
        <source>吸気温センサー2 回路 低</source>
        <translation>Intake air temp. sensor 2 circuit low</translation>
    </message>
    <message>
        <source>吸気温センサー2 回路 高</source>
        <translation>Intake air temp. sensor 2 circuit high</translation>
    </message>
    <message>
        <source>吸気温センサー2 回路 間欠/不安定</source>
        <translation>Intake air temp. sensor 2 circuit intermittent/erratic</translation>
    </message>
    <message>
        <source>エアフローメーター回路</source>
        <translation>Mass or volume air flow circuit</translation>
    </message>
    <message>
        <source>エアフローメーター回路 範囲/性能</source>
        <translation>Mass or volume air flow circuit range/performance</translation>
    </message>
    <message>
        <source>エアフローメーター回路 低入力</source>
        <translation>Mass or volume air flow circuit low input</translation>
    </message>
    <message>
        <source>エアフローメーター回路 高入力</source>
        <translation>Mass or volume air flow circuit high input</translation>
    </message>
    <message>
        <source>エアフローメーター回路 間欠</source>
        <translation>Mass or volume air flow circuit intermittent</translation>
    </message>
    <message>
        <source>吸気管絶対圧/大気圧回路</source>
        <translation>MAP/BARO circuit</translation>
    </message>
    <message>
        <source>吸気管絶対圧/大気圧回路 範囲/性能</source>
        <translation>MAP/BARO circuit range/performance</translation>
    </message>
    <message>
        <source>吸気管絶対圧/大気圧回路 低入力</source>
        <translation>MAP/BARO circuit low input</translation>
    </message>
    <message>
        <source>吸気管絶対圧/大気圧回路 高入力</source>
        <translation>MAP/BARO circuit high input</translation>
    </message>
    <message>
        <source>吸気管絶対圧/大気圧回路 間欠</source>
        <translation>MAP/BARO circuit intermittent</translation>
    </message>
    <message>
        <source>吸気温センサー回路</source>
        <translation>Intake air temp. circuit</translation>
    </message>
    <message>
        <source>吸気温センサー回路 範囲/性能</source>
        <translation>Intake air temp. circuit range/performance</translation>
    </message>
    <message>
        <source>吸気温センサー回路 低入力</source>
        <translation>Intake air temp. circuit low input</translation>
    </message>
    <message>
        <source>吸気温センサー回路 高入力</source>
        <translation>Intake air temp. circuit high input</translation>
    </message>
    <message>
        <source>吸気温センサー回路 間欠</source>
        <translation>Intake air temp. circuit intermittent</translation>
    </message>
    <message>
        <source>冷却水温センサー回路</source>
        <translation>Engine coolant temp. circuit</translation>
    </message>
    <message>
        <source>冷却水温センサー回路 範囲/性能</source>
        <translation>Engine coolant temp. circuit range/performance</translation>
    </message>
    <message>
        <source>冷却水温センサー回路 低入力</source>
        <translation>Engine coolant temp. circuit low input</translation>
    </message>
    <message>
        <source>冷却水温センサー回路 高入力</source>
        <translation>Engine coolant temp. circuit high input</translation>
    </message>
    <message>
        <source>冷却水温センサー回路 間欠</source>
        <translation>Engine coolant temp. circuit intermittent</translation>
    </message>
    <message>
        <source>スロットル/ペダル位置センサー/スイッチ A 回路</source>
        <translation>Throttle/pedal position sensor/switch &quot;A&quot; circuit</translation>
    </message>
    <message>
        <source>スロットル/ペダル位置センサー/スイッチ A 回路 範囲/性能</source>
        <translation>Throttle/pedal position sensor/switch &quot;A&quot; circuit range/performance</translation>
    </message>
    <message>
        <source>スロットル/ペダル位置センサー/スイッチ A 回路 低入力</source>
        <translation>Throttle/pedal position sensor/switch &quot;A&quot; circuit low input</translation>
    </message>
    <message>
        <source>スロットル/ペダル位置センサー/スイッチ A 回路 高入力</source>
        <translation>Throttle/pedal position sensor/switch &quot;A&quot; circuit high input</translation>
    </message>
    <message>
        <source>スロットル/ペダル位置センサー/スイッチ A 回路 間欠</source>
        <translation>Throttle/pedal position sensor/switch &quot;A&quot; circuit intermittent</translation>
    </message>
    <message>
        <source>閉ループ燃料制御に必要な冷却水温に達しない</source>
        <translation>Insufficient coolant temp. for closed loop fuel control</translation>
    </message>
    <message>
        <source>安定運転に必要な冷却水温に達しない</source>
        <translation>Insufficient coolant temp. for stable operation</translation>
    </message>
    <message>
        <source>吸気温 高すぎ</source>
        <translation>Intake air temp. too high</translation>
    </message>
    <message>
        <source>サーモスタット (冷却水温がサーモスタット調整温度未満)</source>
        <translation>Coolant thermostat (coolant temp. below thermostat regulating temp.)</translation>
    </message>
    <message>
        <source>大気圧 低すぎ</source>
        <translation>Barometric pressure too low</translation>
    </message>
    <message>
        <source>O2 センサー回路 (バンク1 センサー1)</source>
        <translation>O2 sensor circuit (bank 1 sensor 1)</translation>
    </message>
    <message>
        <source>O2 センサー回路 低電圧 (バンク1 センサー1)</source>
        <translation>O2 sensor circuit low voltage (bank 1 sensor 1)</translation>
    </message>
    <message>
        <source>O2 センサー回路 高電圧 (バンク1 センサー1)</source>
        <translation>O2 sensor circuit high voltage (bank 1 sensor 1)</translation>
    </message>
    <message>
        <source>O2 センサー回路 応答遅れ (バンク1 センサー1)</source>
        <translation>O2 sensor circuit slow response (bank 1 sensor 1)</translation>
    </message>
    <message>
        <source>O2 センサー回路 無反応 (バンク1 センサー1)</source>
        <translation>O2 sensor circuit no activity detected (bank 1 sensor 1)</translation>
    </message>
    <message>
        <source>O2 センサーヒーター回路 (バンク1 センサー1)</source>
        <translation>O2 sensor heater circuit (bank 1 sensor 1)</translation>
    </message>
    <message>
        <source>O2 センサー回路 (バンク1 センサー2)</source>
        <translation>O2 sensor circuit (bank 1 sensor 2)</translation>
    </message>
    <message>
        <source>O2 センサー回路 低電圧 (バンク1 センサー2)</source>
        <translation>O2 sensor circuit low voltage (bank 1 sensor 2)</translation>
    </message>
    <message>
        <source>O2 センサー回路 高電圧 (バンク1 センサー2)</source>
        <translation>O2 sensor circuit high voltage (bank 1 sensor 2)</translation>
    </message>
    <message>
        <source>O2 センサー回路 応答遅れ (バンク1 センサー2)</source>
        <translation>O2 sensor circuit slow response (bank 1 sensor 2)</translation>
    </message>
    <message>
        <source>O2 センサー回路 無反応 (バンク1 センサー2)</source>
        <translation>O2 sensor circuit no activity detected (bank 1 sensor 2)</translation>
    </message>
    <message>
        <source>O2 センサーヒーター回路 (バンク1 センサー2)</source>
        <translation>O2 sensor heater circuit (bank 1 sensor 2)</translation>
    </message>
    <message>
        <source>O2 センサー回路 (バンク1 センサー3)</source>
        <translation>O2 sensor circuit (bank 1 sensor 3)</translation>
    </message>
    <message>
        <source>O2 センサー回路 低電圧 (バンク1 センサー3)</source>
        <translation>O2 sensor circuit low voltage (bank 1 sensor 3)</translation>
    </message>
    <message>
        <source>O2 センサー回路 高電圧 (バンク1 センサー3)</source>
        <translation>O2 sensor circuit high voltage (bank 1 sensor 3)</translation>
    </message>
    <message>
        <source>O2 センサー回路 応答遅れ (バンク1 センサー3)</source>
        <translation>O2 sensor circuit slow response (bank 1 sensor 3)</translation>
    </message>
    <message>
        <source>O2 センサー回路 無反応 (バンク1 センサー3)</source>
        <translation>O2 sensor circuit no activity detected (bank 1 sensor 3)</translation>
    </message>
    <message>
        <source>O2 センサーヒーター回路 (バンク1 センサー3)</source>
        <translation>O2 sensor heater circuit (bank 1 sensor 3)</translation>
    </message>
    <message>
        <source>燃料供給エラー</source>
        <translation>Fuel delivery error</translation>
    </message>
    <message>
        <source>燃料タイミングエラー</source>
        <translation>Fuel timing error</translation>
    </message>
    <message>
        <source>O2 センサー回路 (バンク2 センサー1)</source>
        <translation>O2 sensor circuit (bank 2 sensor 1)</translation>
    </message>
    <message>
        <source>O2 センサー回路 低電圧 (バンク2 センサー1)</source>
        <translation>O2 sensor circuit low voltage (bank 2 sensor 1)</translation>
    </message>
    <message>
        <source>O2 センサー回路 高電圧 (バンク2 センサー1)</source>
        <translation>O2 sensor circuit high voltage (bank 2 sensor 1)</translation>
    </message>
    <message>
        <source>O2 センサー回路 応答遅れ (バンク2 センサー1)</source>
        <translation>O2 sensor circuit slow response (bank 2 sensor 1)</translation>
    </message>
    <message>
        <source>O2 センサー回路 無反応 (バンク2 センサー1)</source>
        <translation>O2 sensor circuit no activity detected (bank 2 sensor 1)</translation>
    </message>
    <message>
        <source>O2 センサーヒーター回路 (バンク2 センサー1)</source>
        <translation>O2 sensor heater circuit (bank 2 sensor 1)</translation>
    </message>
    <message>
        <source>O2 センサー回路 (バンク2 センサー2)</source>
        <translation>O2 sensor circuit (bank 2 sensor 2)</translation>
    </message>
    <message>
        <source>O2 センサー回路 低電圧 (バンク2 センサー2)</source>
        <translation>O2 sensor circuit low voltage (bank 2 sensor 2)</translation>
    </message>
    <message>
        <source>O2 センサー回路 高電圧 (バンク2 センサー2)</source>
        <translation>O2 sensor circuit high voltage (bank 2 sensor 2)</translation>
    </message>
    <message>
        <source>O2 センサー回路 応答遅れ (バンク2 センサー2)</source>
        <translation>O2 sensor circuit slow response (bank 2 sensor 2)</translation>
    </message>
    <message>
        <source>O2 センサー回路 無反応 (バンク2 センサー2)</source>
        <translation>O2 sensor circuit no activity detected (bank 2 sensor 2)</translation>
    </message>
    <message>
        <source>O2 センサーヒーター回路 (バンク2 センサー2)</source>
        <translation>O2 sensor heater circuit (bank 2 sensor 2)</translation>
    </message>
    <message>
        <source>O2 センサー回路 (バンク2 センサー3)</source>
        <translation>O2 sensor circuit (bank 2 sensor 3)</translation>
    </message>
    <message>
        <source>O2 センサー回路 低電圧 (バンク2 センサー3)</source>
        <translation>O2 sensor circuit low voltage (bank 2 sensor 3)</translation>
    </message>
    <message>
        <source>O2 センサー回路 高電圧 (バンク2 センサー3)</source>
        <translation>O2 sensor circuit high voltage (bank 2 sensor 3)</translation>
    </message>
    <message>
        <source>O2 センサー回路 応答遅れ (バンク2 センサー3)</source>
        <translation>O2 sensor circuit slow response (bank 2 sensor 3)</translation>
    </message>
    <message>
        <source>O2 センサー回路 無反応 (バンク2 センサー3)</source>
        <translation>O2 sensor circuit no activity detected (bank 2 sensor 3)</translation>
    </message>
    <message>
        <source>O2 センサーヒーター回路 (バンク2 センサー3)</source>
        <translation>O2 sensor heater circuit (bank 2 sensor 3)</translation>
    </message>
    <message>
        <source>燃料温度 高すぎ</source>
        <translation>Fuel temp. too high</translation>
    </message>
    <message>
        <source>燃料組成の異常</source>
        <translation>Incorrect fuel composition</translation>
    </message>
    <message>
        <source>燃料補正 (バンク1)</source>
        <translation>Fuel trim (bank 1)</translation>
    </message>
    <message>
        <source>システム リーン過多 (バンク1)</source>
        <translation>System too lean (bank 1)</translation>
    </message>
    <message>
        <source>システム リッチ過多 (バンク1)</source>
        <translation>System too rich (bank 1)</translation>
    </message>
    <message>
        <source>燃料補正 (バンク2)</source>
        <translation>Fuel trim (bank 2)</translation>
    </message>
    <message>
        <source>システム リーン過多 (バンク2)</source>
        <translation>System too lean (bank 2)</translation>
    </message>
    <message>
        <source>システム リッチ過多 (バンク2)</source>
        <translation>System too rich (bank 2)</translation>
    </message>
    <message>
        <source>燃料組成センサー回路</source>
        <translation>Fuel composition sensor circuit</translation>
    </message>
    <message>
        <source>燃料組成センサー回路 範囲/性能</source>
        <translation>Fuel composition sensor circuit range/performance</translation>
    </message>
    <message>
        <source>燃料組成センサー回路 低入力</source>
        <translation>Fuel composition sensor circuit low input</translation>
    </message>
    <message>
        <source>燃料組成センサー回路 高入力</source>
        <translation>Fuel composition sensor circuit high input</translation>
    </message>
    <message>
        <source>燃料温度センサー A 回路</source>
        <translation>Fuel temp. sensor &quot;A&quot; circuit</translation>
    </message>
    <message>
        <source>燃料温度センサー A 回路 範囲/性能</source>
        <translation>Fuel temp. sensor &quot;A&quot; circuit range/performance</translation>
    </message>
    <message>
        <source>燃料温度センサー A 回路 低入力</source>
        <translation>Fuel temp. sensor &quot;A&quot; circuit low input</translation>
    </message>
    <message>
        <source>燃料温度センサー A 回路 高入力</source>
        <translation>Fuel temp. sensor &quot;A&quot; circuit high input</translation>
    </message>
    <message>
        <source>燃料温度センサー A 回路 間欠</source>
        <translation>Fuel temp. sensor &quot;A&quot; circuit intermittent</translation>
    </message>
    <message>
        <source>燃料温度センサー B 回路</source>
        <translation>Fuel temp. sensor &quot;B&quot; circuit</translation>
    </message>
    <message>
        <source>燃料温度センサー B 回路 範囲/性能</source>
        <translation>Fuel temp. sensor &quot;B&quot; circuit range/performance</translation>
    </message>
    <message>
        <source>燃料温度センサー B 回路 低入力</source>
        <translation>Fuel temp. sensor &quot;B&quot; circuit low input</translation>
    </message>
    <message>
        <source>燃料温度センサー B 回路 高入力</source>
        <translation>Fuel temp. sensor &quot;B&quot; circuit high input</translation>
    </message>
    <message>
        <source>燃料温度センサー B 回路 間欠</source>
        <translation>Fuel temp. sensor &quot;B&quot; circuit intermittent</translation>
    </message>
    <message>
        <source>燃料レール圧センサー回路</source>
        <translation>Fuel rail pressure sensor circuit</translation>
    </message>
    <message>
        <source>燃料レール圧センサー回路 範囲/性能</source>
        <translation>Fuel rail pressure sensor circuit range/performance</translation>
    </message>
    <message>
        <source>燃料レール圧センサー回路 低入力</source>
        <translation>Fuel rail pressure sensor circuit low input</translation>
    </message>
    <message>
        <source>燃料レール圧センサー回路 高入力</source>
        <translation>Fuel rail pressure sensor circuit high input</translation>
    </message>
    <message>
        <source>燃料レール圧センサー回路 間欠</source>
        <translation>Fuel rail pressure sensor circuit intermittent</translation>
    </message>
    <message>
        <source>エンジン油温センサー</source>
        <translation>Engine oil temp. sensor</translation>
    </message>
    <message>
        <source>エンジン油温センサー 範囲/性能</source>
        <translation>Engine oil temp. sensor range/performance</translation>
    </message>
    <message>
        <source>エンジン油温センサー 低</source>
        <translation>Engine oil temp. sensor low</translation>
    </message>
    <message>
        <source>エンジン油温センサー 高</source>
        <translation>Engine oil temp. sensor high</translation>
    </message>
    <message>
        <source>エンジン油温センサー 間欠</source>
        <translation>Engine oil temp. sensor intermittent</translation>
    </message>
    <message>
        <source>インジェクター回路/断線</source>
        <translation>Injector circuit/open</translation>
    </message>
    <message>
        <source>インジェクター回路/断線 1番気筒</source>
        <translation>Injector circuit/open - cylinder 1</translation>
    </message>
    <message>
        <source>インジェクター回路/断線 2番気筒</source>
        <translation>Injector circuit/open - cylinder 2</translation>
    </message>
    <message>
        <source>インジェクター回路/断線 3番気筒</source>
        <translation>Injector circuit/open - cylinder 3</translation>
    </message>
    <message>
        <source>インジェクター回路/断線 4番気筒</source>
        <translation>Injector circuit/open - cylinder 4</translation>
    </message>
    <message>
        <source>インジェクター回路/断線 5番気筒</source>
        <translation>Injector circuit/open - cylinder 5</translation>
    </message>
    <message>
        <source>インジェクター回路/断線 6番気筒</source>
        <translation>Injector circuit/open - cylinder 6</translation>
    </message>
    <message>
        <source>インジェクター回路/断線 7番気筒</source>
        <translation>Injector circuit/open - cylinder 7</translation>
    </message>
    <message>
        <source>インジェクター回路/断線 8番気筒</source>
        <translation>Injector circuit/open - cylinder 8</translation>
    </message>
    <message>
        <source>インジェクター回路/断線 9番気筒</source>
        <translation>Injector circuit/open - cylinder 9</translation>
    </message>
    <message>
        <source>インジェクター回路/断線 10番気筒</source>
        <translation>Injector circuit/open - cylinder 10</translation>
    </message>
    <message>
        <source>インジェクター回路/断線 11番気筒</source>
        <translation>Injector circuit/open - cylinder 11</translation>
    </message>
    <message>
        <source>インジェクター回路/断線 12番気筒</source>
        <translation>Injector circuit/open - cylinder 12</translation>
    </message>
    <message>
        <source>コールドスタートインジェクター1</source>
        <translation>Cold start injector 1</translation>
    </message>
    <message>
        <source>コールドスタートインジェクター2</source>
        <translation>Cold start injector 2</translation>
    </message>
    <message>
        <source>エンジン停止ソレノイド</source>
        <translation>Engine shutoff solenoid</translation>
    </message>
    <message>
        <source>インジェクター/噴射時期制御回路</source>
        <translation>Injector/injection timing control circuit</translation>
    </message>
    <message>
        <source>冷却水温 過熱</source>
        <translation>Engine coolant over temp. condition</translation>
    </message>
    <message>
        <source>トランスミッションフルード 過熱</source>
        <translation>Transmission fluid over temp. condition</translation>
    </message>
    <message>
        <source>エンジン過回転</source>
        <translation>Engine overspeed condition</translation>
    </message>
    <message>
        <source>スロットル/ペダル位置センサー/スイッチ B 回路</source>
        <translation>Throttle/pedal position sensor/switch &quot;B&quot; circuit</translation>
    </message>
    <message>
        <source>スロットル/ペダル位置センサー/スイッチ B 回路 範囲/性能</source>
        <translation>Throttle/pedal position sensor/switch &quot;B&quot; circuit range/performance</translation>
    </message>
    <message>
        <source>スロットル/ペダル位置センサー/スイッチ B 回路 低入力</source>
        <translation>Throttle/pedal position sensor/switch &quot;B&quot; circuit low input</translation>
    </message>
    <message>
        <source>スロットル/ペダル位置センサー/スイッチ B 回路 高入力</source>
        <translation>Throttle/pedal position sensor/switch &quot;B&quot; circuit high input</translation>
    </message>
    <message>
        <source>スロットル/ペダル位置センサー/スイッチ B 回路 間欠</source>
        <translation>Throttle/pedal position sensor/switch &quot;B&quot; circuit intermittent</translation>
    </message>
    <message>
        <source>スロットル/ペダル位置センサー/スイッチ C 回路</source>
        <translation>Throttle/pedal position sensor/switch &quot;C&quot; circuit</translation>
    </message>
    <message>
        <source>スロットル/ペダル位置センサー/スイッチ C 回路 範囲/性能</source>
        <translation>Throttle/pedal position sensor/switch &quot;C&quot; circuit range/performance</translation>
    </message>
    <message>
        <source>スロットル/ペダル位置センサー/スイッチ C 回路 低入力</source>
        <translation>Throttle/pedal position sensor/switch &quot;C&quot; circuit low input</translation>
    </message>
    <message>
        <source>スロットル/ペダル位置センサー/スイッチ C 回路 高入力</source>
        <translation>Throttle/pedal position sensor/switch &quot;C&quot; circuit high input</translation>
    </message>
    <message>
        <source>スロットル/ペダル位置センサー/スイッチ C 回路 間欠</source>
        <translation>Throttle/pedal position sensor/switch &quot;C&quot; circuit intermittent</translation>
    </message>
    <message>
        <source>燃料ポンプ一次回路</source>
        <translation>Fuel pump primary circuit</translation>
    </message>
    <message>
        <source>燃料ポンプ二次回路 低</source>
        <translation>Fuel pump secondary circuit low</translation>
    </message>
    <message>
        <source>燃料ポンプ二次回路 高</source>
        <translation>Fuel pump secondary circuit high</translation>
    </message>
    <message>
        <source>燃料ポンプ二次回路 間欠</source>
        <translation>Fuel pump secondary circuit intermittent</translation>
    </message>
    <message>
        <source>ターボ/スーパーチャージャー 過給過多</source>
        <translation>Turbo/super charger overboost condition</translation>
    </message>
    <message>
        <source>ターボ/スーパーチャージャー 過給圧センサー A 回路</source>
        <translation>Turbo/super charger boost sensor &quot;A&quot; circuit</translation>
    </message>
    <message>
        <source>ターボ/スーパーチャージャー 過給圧センサー A 回路 範囲/性能</source>
        <translation>Turbo/super charger boost sensor &quot;A&quot; circuit range/performance</translation>
    </message>
    <message>
        <source>ターボ/スーパーチャージャー 過給圧センサー A 回路 低</source>
        <translation>Turbo/super charger boost sensor &quot;A&quot; circuit low</translation>
    </message>
    <message>
        <source>ターボ/スーパーチャージャー 過給圧センサー A 回路 高</source>
        <translation>Turbo/super charger boost sensor &quot;A&quot; circuit high</translation>
    </message>
    <message>
        <source>ターボ/スーパーチャージャー 過給圧センサー B 回路</source>
        <translation>Turbo/super charger boost sensor &quot;B&quot; circuit</translation>
    </message>
    <message>
        <source>ターボ/スーパーチャージャー 過給圧センサー B 回路 範囲/性能</source>
        <translation>Turbo/super charger boost sensor &quot;B&quot; circuit range/performance</translation>
    </message>
    <message>
        <source>ターボ/スーパーチャージャー 過給圧センサー B 回路 低</source>
        <translation>Turbo/super charger boost sensor &quot;B&quot; circuit low</translation>
    </message>
    <message>
        <source>ターボ/スーパーチャージャー 過給圧センサー B 回路 高</source>
        <translation>Turbo/super charger boost sensor &quot;B&quot; circuit high</translation>
    </message>
    <message>
        <source>ターボ/スーパーチャージャー ウェイストゲートソレノイド A</source>
        <translation>Turbo/super charger wastegate solenoid &quot;A&quot;</translation>
    </message>
    <message>
        <source>ターボ/スーパーチャージャー ウェイストゲートソレノイド A 範囲/性能</source>
        <translation>Turbo/super charger wastegate solenoid &quot;A&quot; range/performance</translation>
    </message>
    <message>
        <source>ターボ/スーパーチャージャー ウェイストゲートソレノイド A 低</source>
        <translation>Turbo/super charger wastegate solenoid &quot;A&quot; low</translation>
    </message>
    <message>
        <source>ターボ/スーパーチャージャー ウェイストゲートソレノイド A 高</source>
        <translation>Turbo/super charger wastegate solenoid &quot;A&quot; high</translation>
    </message>
    <message>
        <source>ターボ/スーパーチャージャー ウェイストゲートソレノイド B</source>
        <translation>Turbo/super charger wastegate solenoid &quot;B&quot;</translation>
    </message>
    <message>
        <source>ターボ/スーパーチャージャー ウェイストゲートソレノイド B 範囲/性能</source>
        <translation>Turbo/super charger wastegate solenoid &quot;B&quot; range/performance</translation>
    </message>
    <message>
        <source>ターボ/スーパーチャージャー ウェイストゲートソレノイド B 低</source>
        <translation>Turbo/super charger wastegate solenoid &quot;B&quot; low</translation>
    </message>
    <message>
        <source>ターボ/スーパーチャージャー ウェイストゲートソレノイド B 高</source>
        <translation>Turbo/super charger wastegate solenoid &quot;B&quot; high</translation>
    </message>
    <message>
        <source>噴射ポンプ燃料計量制御 A (カム/ローター/インジェクター)</source>
        <translation>Injection pump fuel metering control &quot;A&quot; (cam/rotor/injector)</translation>
    </message>
    <message>
        <source>噴射ポンプ燃料計量制御 A 範囲/性能 (カム/ローター/インジェクター)</source>
        <translation>Injection pump fuel metering control &quot;A&quot; range/performance (cam/rotor/injector)</translation>
    </message>
    <message>
        <source>噴射ポンプ燃料計量制御 A 低 (カム/ローター/インジェクター)</source>
        <translation>Injection pump fuel metering control &quot;A&quot; low (cam/rotor/injector)</translation>
    </message>
    <message>
        <source>噴射ポンプ燃料計量制御 A 高 (カム/ローター/インジェクター)</source>
        <translation>Injection pump fuel metering control &quot;A&quot; high (cam/rotor/injector)</translation>
    </message>
    <message>
        <source>噴射ポンプ燃料計量制御 A 間欠 (カム/ローター/インジェクター)</source>
        <translation>Injection pump fuel metering control &quot;A&quot; intermittent (cam/rotor/injector)</translation>
    </message>
    <message>
        <source>噴射ポンプ燃料計量制御 B (カム/ローター/インジェクター)</source>
        <translation>Injection pump fuel metering control &quot;B&quot; (cam/rotor/injector)</translation>
    </message>
    <message>
        <source>噴射ポンプ燃料計量制御 B 範囲/性能 (カム/ローター/インジェクター)</source>
        <translation>Injection pump fuel metering control &quot;B&quot; range/performance (cam/rotor/injector)</translation>
    </message>
    <message>
        <source>噴射ポンプ燃料計量制御 B 低 (カム/ローター/インジェクター)</source>
        <translation>Injection pump fuel metering control &quot;B&quot; low (cam/rotor/injector)</translation>
    </message>
    <message>
        <source>噴射ポンプ燃料計量制御 B 高 (カム/ローター/インジェクター)</source>
        <translation>Injection pump fuel metering control &quot;B&quot; high (cam/rotor/injector)</translation>
    </message>
    <message>
        <source>噴射ポンプ燃料計量制御 B 間欠 (カム/ローター/インジェクター)</source>
        <translation>Injection pump fuel metering control &quot;B&quot; intermittent (cam/rotor/injector)</translation>
    </message>
    <message>
        <source>1番気筒 インジェクター回路 低</source>
        <translation>Cylinder 1 injector circuit low</translation>
    </message>
    <message>
        <source>1番気筒 インジェクター回路 高</source>
        <translation>Cylinder 1 injector circuit high</translation>
    </message>
    <message>
        <source>1番気筒 寄与/バランス</source>
        <translation>Cylinder 1 contribution/balance</translation>
    </message>
    <message>
        <source>2番気筒 インジェクター回路 低</source>
        <translation>Cylinder 2 injector circuit low</translation>
    </message>
    <message>
        <source>2番気筒 インジェクター回路 高</source>
        <translation>Cylinder 2 injector circuit high</translation>
    </message>
    <message>
        <source>2番気筒 寄与/バランス</source>
        <translation>Cylinder 2 contribution/balance</translation>
    </message>
    <message>
        <source>3番気筒 インジェクター回路 低</source>
        <translation>Cylinder 3 injector circuit low</translation>
    </message>
    <message>
        <source>3番気筒 インジェクター回路 高</source>
        <translation>Cylinder 3 injector circuit high</translation>
    </message>
    <message>
        <source>3番気筒 寄与/バランス</source>
        <translation>Cylinder 3 contribution/balance</translation>
    </message>
    <message>
        <source>4番気筒 インジェクター回路 低</source>
        <translation>Cylinder 4 injector circuit low</translation>
    </message>
    <message>
        <source>4番気筒 インジェクター回路 高</source>
        <translation>Cylinder 4 injector circuit high</translation>
    </message>
    <message>
        <source>4番気筒 寄与/バランス</source>
        <translation>Cylinder 4 contribution/balance</translation>
    </message>
    <message>
        <source>5番気筒 インジェクター回路 低</source>
        <translation>Cylinder 5 injector circuit low</translation>
    </message>
    <message>
        <source>5番気筒 インジェクター回路 高</source>
        <translation>Cylinder 5 injector circuit high</translation>
    </message>
    <message>
        <source>5番気筒 寄与/バランス</source>
        <translation>Cylinder 5 contribution/balance</translation>
    </message>
    <message>
        <source>6番気筒 インジェクター回路 低</source>
        <translation>Cylinder 6 injector circuit low</translation>
    </message>
    <message>
        <source>6番気筒 インジェクター回路 高</source>
        <translation>Cylinder 6 injector circuit high</translation>
    </message>
    <message>
        <source>6番気筒 寄与/バランス</source>
        <translation>Cylinder 6 contribution/balance</translation>
    </message>
    <message>
        <source>7番気筒 インジェクター回路 低</source>
        <translation>Cylinder 7 injector circuit low</translation>
    </message>
    <message>
        <source>7番気筒 インジェクター回路 高</source>
        <translation>Cylinder 7 injector circuit high</translation>
    </message>
    <message>
        <source>7番気筒 寄与/バランス</source>
        <translation>Cylinder 7 contribution/balance</translation>
    </message>
    <message>
        <source>8番気筒 インジェクター回路 低</source>
        <translation>Cylinder 8 injector circuit low</translation>
    </message>
    <message>
        <source>8番気筒 インジェクター回路 高</source>
        <translation>Cylinder 8 injector circuit high</translation>
    </message>
    <message>
        <source>8番気筒 寄与/バランス</source>
        <translation>Cylinder 8 contribution/balance</translation>
    </message>
    <message>
        <source>9番気筒 インジェクター回路 低</source>
        <translation>Cylinder 9 injector circuit low</translation>
    </message>
    <message>
        <source>9番気筒 インジェクター回路 高</source>
        <translation>Cylinder 9 injector circuit high</translation>
    </message>
    <message>
        <source>9番気筒 寄与/バランス</source>
        <translation>Cylinder 9 contribution/balance</translation>
    </message>
    <message>
        <source>10番気筒 インジェクター回路 低</source>
        <translation>Cylinder 10 injector circuit low</translation>
    </message>
    <message>
        <source>10番気筒 インジェクター回路 高</source>
        <translation>Cylinder 10 injector circuit high</translation>
    </message>
    <message>
        <source>10番気筒 寄与/バランス</source>
        <translation>Cylinder 10 contribution/balance</translation>
    </message>
    <message>
        <source>11番気筒 インジェクター回路 低</source>
        <translation>Cylinder 11 injector circuit low</translation>
    </message>
    <message>
        <source>11番気筒 インジェクター回路 高</source>
        <translation>Cylinder 11 injector circuit high</translation>
    </message>
    <message>
        <source>11番気筒 寄与/バランス</source>
        <translation>Cylinder 11 contribution/balance</translation>
    </message>
    <message>
        <source>12番気筒 インジェクター回路 低</source>
        <translation>Cylinder 12 injector circuit low</translation>
    </message>
    <message>
        <source>12番気筒 インジェクター回路 高</source>
        <translation>Cylinder 12 injector circuit high</translation>
    </message>
    <message>
        <source>12番気筒 寄与/バランス</source>
        <translation>Cylinder 12 contribution/balance</translation>
    </message>
    <message>
        <source>エンジン油温 過熱</source>
        <translation>Engine oil over temp.</translation>
    </message>
    <message>
        <source>ターボ/スーパーチャージャー 過給不足</source>
        <translation>Turbo/super charger underboost</translation>
    </message>
    <message>
        <source>ランダム/複数気筒の失火検出</source>
        <translation>Random/multiple cylinder misfire detected</translation>
    </message>
    <message>
        <source>1番気筒 失火検出</source>
        <translation>Cylinder 1 misfire detected</translation>
    </message>
    <message>
        <source>2番気筒 失火検出</source>
        <translation>Cylinder 2 misfire detected</translation>
    </message>
    <message>
        <source>3番気筒 失火検出</source>
        <translation>Cylinder 3 misfire detected</translation>
    </message>
    <message>
        <source>4番気筒 失火検出</source>
        <translation>Cylinder 4 misfire detected</translation>
    </message>
    <message>
        <source>5番気筒 失火検出</source>
        <translation>Cylinder 5 misfire detected</translation>
    </message>
    <message>
        <source>6番気筒 失火検出</source>
        <translation>Cylinder 6 misfire detected</translation>
    </message>
    <message>
        <source>7番気筒 失火検出</source>
        <translation>Cylinder 7 misfire detected</translation>
    </message>
    <message>
        <source>8番気筒 失火検出</source>
        <translation>Cylinder 8 misfire detected</translation>
    </message>
    <message>
        <source>9番気筒 失火検出</source>
        <translation>Cylinder 9 misfire detected</translation>
    </message>
    <message>
        <source>10番気筒 失火検出</source>
        <translation>Cylinder 10 misfire detected</translation>
    </message>
    <message>
        <source>11番気筒 失火検出</source>
        <translation>Cylinder 11 misfire detected</translation>
    </message>
    <message>
        <source>12番気筒 失火検出</source>
        <translation>Cylinder 12 misfire detected</translation>
    </message>
    <message>
        <source>燃料残量低下時の失火検出</source>
        <translation>Misfire detected with low fuel</translation>
    </message>
    <message>
        <source>単一気筒の失火 (気筒不明)</source>
        <translation>Single cylinder misfire (cylinder not specified)</translation>
    </message>
    <message>
        <source>クランク角システムのばらつき未学習</source>
        <translation>Crankshaft position system variation not learned</translation>
    </message>
    <message>
        <source>始動時の失火検出 (最初の 1000 回転)</source>
        <translation>Engine misfire detected on startup (first 1000 revolutions)</translation>
    </message>
    <message>
        <source>イグニッション/ディストリビューター回転入力回路</source>
        <translation>Ignition/distributor engine speed input circuit</translation>
    </message>
    <message>
        <source>イグニッション/ディストリビューター回転入力回路 範囲/性能</source>
        <translation>Ignition/distributor engine speed input circuit range/performance</translation>
    </message>
    <message>
        <source>イグニッション/ディストリビューター回転入力回路 信号なし</source>
        <translation>Ignition/distributor engine speed input circuit no signal</translation>
    </message>
    <message>
        <source>イグニッション/ディストリビューター回転入力回路 間欠</source>
        <translation>Ignition/distributor engine speed input circuit intermittent</translation>
    </message>
    <message>
        <source>ノック制御システムエラー</source>
        <translation>Knock control system error</translation>
    </message>
    <message>
        <source>ノックセンサー1 回路 (バンク1 または単一センサー)</source>
        <translation>Knock sensor 1 circuit (bank 1 or single sensor)</translation>
    </message>
    <message>
        <source>ノックセンサー1 回路 範囲/性能 (バンク1 または単一センサー)</source>
        <translation>Knock sensor 1 circuit range/performance (bank 1 or single sensor)</translation>
    </message>
    <message>
        <source>ノックセンサー1 回路 低入力 (バンク1 または単一センサー)</source>
        <translation>Knock sensor 1 circuit low input (bank 1 or single sensor)</translation>
    </message>
    <message>
        <source>ノックセンサー1 回路 高入力 (バンク1 または単一センサー)</source>
        <translation>Knock sensor 1 circuit high input (bank 1 or single sensor)</translation>
    </message>
    <message>
        <source>ノックセンサー1 回路 間欠 (バンク1 または単一センサー)</source>
        <translation>Knock sensor 1 circuit intermittent (bank 1 or single sensor)</translation>
    </message>
    <message>
        <source>ノックセンサー2 回路 (バンク2)</source>
        <translation>Knock sensor 2 circuit (bank 2)</translation>
    </message>
    <message>
        <source>ノックセンサー2 回路 範囲/性能 (バンク2)</source>
        <translation>Knock sensor 2 circuit range/performance (bank 2)</translation>
    </message>
    <message>
        <source>ノックセンサー2 回路 低入力 (バンク2)</source>
        <translation>Knock sensor 2 circuit low input (bank 2)</translation>
    </message>
    <message>
        <source>ノックセンサー2 回路 高入力 (バンク2)</source>
        <translation>Knock sensor 2 circuit high input (bank 2)</translation>
    </message>
    <message>
        <source>ノックセンサー2 回路 間欠 (バンク2)</source>
        <translation>Knock sensor 2 circuit intermittent (bank 2)</translation>
    </message>
    <message>
        <source>クランク角センサー A 回路</source>
        <translation>Crankshaft position sensor &quot;A&quot; circuit</translation>
    </message>
    <message>
        <source>クランク角センサー A 回路 範囲/性能</source>
        <translation>Crankshaft position sensor &quot;A&quot; circuit range/performance</translation>
    </message>
    <message>
        <source>クランク角センサー A 回路 低</source>
        <translation>Crankshaft position sensor &quot;A&quot; circuit low</translation>
    </message>
    <message>
        <source>クランク角センサー A 回路 高</source>
        <translation>Crankshaft position sensor &quot;A&quot; circuit high</translation>
    </message>
    <message>
        <source>クランク角センサー A 回路 間欠</source>
        <translation>Crankshaft position sensor &quot;A&quot; circuit intermittent</translation>
    </message>
    <message>
        <source>カム角センサー A 回路 (バンク1 または単一センサー)</source>
        <translation>Camshaft position sensor &quot;A&quot; circuit (bank 1 or single sensor)</translation>
    </message>
    <message>
        <source>カム角センサー A 回路 範囲/性能 (バンク1 または単一センサー)</source>
        <translation>Camshaft position sensor &quot;A&quot; circuit range/performance (bank 1 or single sensor)</translation>
    </message>
    <message>
        <source>カム角センサー A 回路 低 (バンク1 または単一センサー)</source>
        <translation>Camshaft position sensor &quot;A&quot; circuit low (bank 1 or single sensor)</translation>
    </message>
    <message>
        <source>カム角センサー A 回路 高 (バンク1 または単一センサー)</source>
        <translation>Camshaft position sensor &quot;A&quot; circuit high (bank 1 or single sensor)</translation>
    </message>
    <message>
        <source>カム角センサー A 回路 間欠 (バンク1 または単一センサー)</source>
        <translation>Camshaft position sensor &quot;A&quot; circuit intermittent (bank 1 or single sensor)</translation>
    </message>
    <message>
        <source>カム角センサー A 回路 (バンク2)</source>
        <translation>Camshaft position sensor &quot;A&quot; circuit (bank 2)</translation>
    </message>
    <message>
        <source>カム角センサー A 回路 範囲/性能 (バンク2)</source>
        <translation>Camshaft position sensor &quot;A&quot; circuit range/performance (bank 2)</translation>
    </message>
    <message>
        <source>カム角センサー A 回路 低 (バンク2)</source>
        <translation>Camshaft position sensor &quot;A&quot; circuit low (bank 2)</translation>
    </message>
    <message>
        <source>カム角センサー A 回路 高 (バンク2)</source>
        <translation>Camshaft position sensor &quot;A&quot; circuit high (bank 2)</translation>
    </message>
    <message>
        <source>カム角センサー A 回路 間欠 (バンク2)</source>
        <translation>Camshaft position sensor &quot;A&quot; circuit intermittent (bank 2)</translation>
    </message>
    <message>
        <source>イグニッションコイル一次/二次回路</source>
        <translation>Ignition coil primary/secondary circuit</translation>
    </message>
    <message>
        <source>イグニッションコイル A 一次/二次回路</source>
        <translation>Ignition coil &quot;A&quot; primary/secondary circuit</translation>
    </message>
    <message>
        <source>イグニッションコイル B 一次/二次回路</source>
        <translation>Ignition coil &quot;B&quot; primary/secondary circuit</translation>
    </message>
    <message>
        <source>イグニッションコイル C 一次/二次回路</source>
        <translation>Ignition coil &quot;C&quot; primary/secondary circuit</translation>
    </message>
    <message>
        <source>イグニッションコイル D 一次/二次回路</source>
        <translation>Ignition coil &quot;D&quot; primary/secondary circuit</translation>
    </message>
    <message>
        <source>イグニッションコイル E 一次/二次回路</source>
        <translation>Ignition coil &quot;E&quot; primary/secondary circuit</translation>
    </message>
    <message>
        <source>イグニッションコイル F 一次/二次回路</source>
        <translation>Ignition coil &quot;F&quot; primary/secondary circuit</translation>
    </message>
    <message>
        <source>イグニッションコイル G 一次/二次回路</source>
        <translation>Ignition coil &quot;G&quot; primary/secondary circuit</translation>
    </message>
    <message>
        <source>イグニッションコイル H 一次/二次回路</source>
        <translation>Ignition coil &quot;H&quot; primary/secondary circuit</translation>
    </message>
    <message>
        <source>イグニッションコイル I 一次/二次回路</source>
        <translation>Ignition coil &quot;I&quot; primary/secondary circuit</translation>
    </message>
    <message>
        <source>イグニッションコイル J 一次/二次回路</source>
        <translation>Ignition coil &quot;J&quot; primary/secondary circuit</translation>
    </message>
    <message>
        <source>イグニッションコイル K 一次/二次回路</source>
        <translation>Ignition coil &quot;K&quot; primary/secondary circuit</translation>
    </message>
    <message>
        <source>イグニッションコイル L 一次/二次回路</source>
        <translation>Ignition coil &quot;L&quot; primary/secondary circuit</translation>
    </message>
    <message>
        <source>カム角センサー B 回路 (バンク1)</source>
        <translation>Camshaft position sensor &quot;B&quot; circuit (bank 1)</translation>
    </message>
    <message>
        <source>カム角センサー B 回路 範囲/性能 (バンク1)</source>
        <translation>Camshaft position sensor &quot;B&quot; circuit range/performance (bank 1)</translation>
    </message>
    <message>
        <source>カム角センサー B 回路 低 (バンク1)</source>
        <translation>Camshaft position sensor &quot;B&quot; circuit low (bank 1)</translation>
    </message>
    <message>
        <source>カム角センサー B 回路 高 (バンク1)</source>
        <translation>Camshaft position sensor &quot;B&quot; circuit high (bank 1)</translation>
    </message>
    <message>
        <source>カム角センサー B 回路 間欠 (バンク1)</source>
        <translation>Camshaft position sensor &quot;B&quot; circuit intermittent (bank 1)</translation>
    </message>
    <message>
        <source>タイミング基準高分解能信号 A</source>
        <translation>Timing reference high resolution signal &quot;A&quot;</translation>
    </message>
    <message>
        <source>タイミング基準高分解能信号 A パルス過多</source>
        <translation>Timing reference high resolution signal &quot;A&quot; too many pulses</translation>
    </message>
    <message>
        <source>タイミング基準高分解能信号 A パルス不足</source>
        <translation>Timing reference high resolution signal &quot;A&quot; too few pulses</translation>
    </message>
    <message>
        <source>タイミング基準高分解能信号 A パルス間欠/不安定</source>
        <translation>Timing reference high resolution signal &quot;A&quot; intermittent/erratic pulses</translation>
    </message>
    <message>
        <source>タイミング基準高分解能信号 A パルスなし</source>
        <translation>Timing reference high resolution signal &quot;A&quot; no pulse</translation>
    </message>
    <message>
        <source>タイミング基準高分解能信号 B</source>
        <translation>Timing reference high resolution signal &quot;B&quot;</translation>
    </message>
    <message>
        <source>タイミング基準高分解能信号 B パルス過多</source>
        <translation>Timing reference high resolution signal &quot;B&quot; too many pulses</translation>
    </message>
    <message>
        <source>タイミング基準高分解能信号 B パルス不足</source>
        <translation>Timing reference high resolution signal &quot;B&quot; too few pulses</translation>
    </message>
    <message>
        <source>タイミング基準高分解能信号 B パルス間欠/不安定</source>
        <translation>Timing reference high resolution signal &quot;B&quot; intermittent/erratic pulses</translation>
    </message>
    <message>
        <source>タイミング基準高分解能信号 B パルスなし</source>
        <translation>Timing reference high resolution signal &quot;B&quot; no pulse</translation>
    </message>
    <message>
        <source>グロープラグ/ヒーター回路 A</source>
        <translation>Glow plug/heater circuit &quot;A&quot;</translation>
    </message>
    <message>
        <source>グロープラグ/ヒーター表示灯回路</source>
        <translation>Glow plug/heater indicator circuit</translation>
    </message>
    <message>
        <source>グロープラグ/ヒーター回路 B</source>
        <translation>Glow plug/heater circuit &quot;B&quot;</translation>
    </message>
    <message>
        <source>クランク角センサー B 回路</source>
        <translation>Crankshaft position sensor &quot;B&quot; circuit</translation>
    </message>
    <message>
        <source>クランク角センサー B 回路 範囲/性能</source>
        <translation>Crankshaft position sensor &quot;B&quot; circuit range/performance</translation>
    </message>
    <message>
        <source>クランク角センサー B 回路 低</source>
        <translation>Crankshaft position sensor &quot;B&quot; circuit low</translation>
    </message>
    <message>
        <source>クランク角センサー B 回路 高</source>
        <translation>Crankshaft position sensor &quot;B&quot; circuit high</translation>
    </message>
    <message>
        <source>クランク角センサー B 回路 間欠</source>
        <translation>Crankshaft position sensor &quot;B&quot; circuit intermittent</translation>
    </message>
    <message>
        <source>カム角センサー B 回路 (バンク2)</source>
        <translation>Camshaft position sensor &quot;B&quot; circuit (bank 2)</translation>
    </message>
    <message>
        <source>カム角センサー B 回路 範囲/性能 (バンク2)</source>
        <translation>Camshaft position sensor &quot;B&quot; circuit range/performance (bank 2)</translation>
    </message>
    <message>
        <source>カム角センサー B 回路 低 (バンク2)</source>
        <translation>Camshaft position sensor &quot;B&quot; circuit low (bank 2)</translation>
    </message>
    <message>
        <source>カム角センサー B 回路 高 (バンク2)</source>
        <translation>Camshaft position sensor &quot;B&quot; circuit high (bank 2)</translation>
    </message>
    <message>
        <source>カム角センサー B 回路 間欠 (バンク2)</source>
        <translation>Camshaft position sensor &quot;B&quot; circuit intermittent (bank 2)</translation>
    </message>
    <message>
        <source>EGR 流量</source>
        <translation>Exhaust gas recirculation flow</translation>
    </message>
    <message>
        <source>EGR 流量不足</source>
        <translation>Exhaust gas recirculation flow insufficient detected</translation>
    </message>
    <message>
        <source>EGR 流量過多</source>
        <translation>Exhaust gas recirculation flow excessive detected</translation>
    </message>
    <message>
        <source>EGR 制御回路</source>
        <translation>Exhaust gas recirculation control circuit</translation>
    </message>
    <message>
        <source>EGR 制御回路 範囲/性能</source>
        <translation>Exhaust gas recirculation control circuit range/performance</translation>
    </message>
    <message>
        <source>EGR センサー A 回路 低</source>
        <translation>Exhaust gas recirculation sensor &quot;A&quot; circuit low</translation>
    </message>
    <message>
        <source>EGR センサー A 回路 高</source>
        <translation>Exhaust gas recirculation sensor &quot;A&quot; circuit high</translation>
    </message>
    <message>
        <source>EGR センサー B 回路 低</source>
        <translation>Exhaust gas recirculation sensor &quot;B&quot; circuit low</translation>
    </message>
    <message>
        <source>EGR センサー B 回路 高</source>
        <translation>Exhaust gas recirculation sensor &quot;B&quot; circuit high</translation>
    </message>
    <message>
        <source>EGR センサー A 回路</source>
        <translation>Exhaust gas recirculation sensor &quot;A&quot; circuit</translation>
    </message>
    <message>
        <source>二次空気噴射システム</source>
        <translation>Secondary air injection system</translation>
    </message>
    <message>
        <source>二次空気噴射システム 流量異常</source>
        <translation>Secondary air injection system incorrect flow detected</translation>
    </message>
    <message>
        <source>二次空気噴射システム 切替弁 A 回路</source>
        <translation>Secondary air injection system switching valve &quot;A&quot; circuit</translation>
    </message>
    <message>
        <source>二次空気噴射システム 切替弁 A 回路 断線</source>
        <translation>Secondary air injection system switching valve &quot;A&quot; circuit open</translation>
    </message>
    <message>
        <source>二次空気噴射システム 切替弁 A 回路 短絡</source>
        <translation>Secondary air injection system switching valve &quot;A&quot; circuit shorted</translation>
    </message>
    <message>
        <source>二次空気噴射システム 切替弁 B 回路</source>
        <translation>Secondary air injection system switching valve &quot;B&quot; circuit</translation>
    </message>
    <message>
        <source>二次空気噴射システム 切替弁 B 回路 断線</source>
        <translation>Secondary air injection system switching valve &quot;B&quot; circuit open</translation>
    </message>
    <message>
        <source>二次空気噴射システム 切替弁 B 回路 短絡</source>
        <translation>Secondary air injection system switching valve &quot;B&quot; circuit shorted</translation>
    </message>
    <message>
        <source>二次空気噴射システム 制御 A 回路</source>
        <translation>Secondary air injection system control &quot;A&quot; circuit</translation>
    </message>
    <message>
        <source>二次空気噴射システム 制御 B 回路</source>
        <translation>Secondary air injection system control &quot;B&quot; circuit</translation>
    </message>
    <message>
        <source>触媒システム効率 しきい値以下 (バンク1)</source>
        <translation>Catalyst system efficiency below threshold (bank 1)</translation>
    </message>
    <message>
        <source>暖機触媒効率 しきい値以下 (バンク1)</source>
        <translation>Warm up catalyst efficiency below threshold (bank 1)</translation>
    </message>
    <message>
        <source>主触媒効率 しきい値以下 (バンク1)</source>
        <translation>Main catalyst efficiency below threshold (bank 1)</translation>
    </message>
    <message>
        <source>加熱触媒効率 しきい値以下 (バンク1)</source>
        <translation>Heated catalyst efficiency below threshold (bank 1)</translation>
    </message>
    <message>
        <source>加熱触媒温度 しきい値以下 (バンク1)</source>
        <translation>Heated catalyst temp. below threshold (bank 1)</translation>
    </message>
    <message>
        <source>触媒温度センサー (バンク1)</source>
        <translation>Catalyst temp. sensor (bank 1)</translation>
    </message>
    <message>
        <source>触媒温度センサー 範囲/性能 (バンク1)</source>
        <translation>Catalyst temp. sensor range/performance (bank 1)</translation>
    </message>
    <message>
        <source>触媒温度センサー 低入力 (バンク1)</source>
        <translation>Catalyst temp. sensor low input (bank 1)</translation>
    </message>
    <message>
        <source>触媒温度センサー 高入力 (バンク1)</source>
        <translation>Catalyst temp. sensor high input (bank 1)</translation>
    </message>
    <message>
        <source>触媒ヒーター制御回路 (バンク1)</source>
        <translation>Catalyst heater control circuit (bank 1)</translation>
    </message>
    <message>
        <source>触媒システム効率 しきい値以下 (バンク2)</source>
        <translation>Catalyst system efficiency below threshold (bank 2)</translation>
    </message>
    <message>
        <source>暖機触媒効率 しきい値以下 (バンク2)</source>
        <translation>Warm up catalyst efficiency below threshold (bank 2)</translation>
    </message>
    <message>
        <source>主触媒効率 しきい値以下 (バンク2)</source>
        <translation>Main catalyst efficiency below threshold (bank 2)</translation>
    </message>
    <message>
        <source>加熱触媒効率 しきい値以下 (バンク2)</source>
        <translation>Heated catalyst efficiency below threshold (bank 2)</translation>
    </message>
    <message>
        <source>加熱触媒温度 しきい値以下 (バンク2)</source>
        <translation>Heated catalyst temp. below threshold (bank 2)</translation>
    </message>
    <message>
        <source>触媒温度センサー (バンク2)</source>
        <translation>Catalyst temp. sensor (bank 2)</translation>
    </message>
    <message>
        <source>触媒温度センサー 範囲/性能 (バンク2)</source>
        <translation>Catalyst temp. sensor range/performance (bank 2)</translation>
    </message>
    <message>
        <source>触媒温度センサー 低入力 (バンク2)</source>
        <translation>Catalyst temp. sensor low input (bank 2)</translation>
    </message>
    <message>
        <source>触媒温度センサー 高入力 (バンク2)</source>
        <translation>Catalyst temp. sensor high input (bank 2)</translation>
    </message>
    <message>
        <source>触媒ヒーター制御回路 (バンク2)</source>
        <translation>Catalyst heater control circuit (bank 2)</translation>
    </message>
    <message>
        <source>エバポシステム</source>
        <translation>Evaporative emission control system</translation>
    </message>
    <message>
        <source>エバポシステム パージ流量異常</source>
        <translation>Evaporative emission control system incorrect purge flow</translation>
    </message>
    <message>
        <source>エバポシステム 漏れ検出 (小)</source>
        <translation>Evaporative emission control system leak detected (small leak)</translation>
    </message>
    <message>
        <source>エバポシステム パージ制御弁回路</source>
        <translation>Evaporative emission control system purge control valve circuit</translation>
    </message>
    <message>
        <source>エバポシステム パージ制御弁回路 断線</source>
        <translation>Evaporative emission control system purge control valve circuit open</translation>
    </message>
    <message>
        <source>エバポシステム パージ制御弁回路 短絡</source>
        <translation>Evaporative emission control system purge control valve circuit shorted</translation>
    </message>
    <message>
        <source>エバポシステム ベント制御回路</source>
        <translation>Evaporative emission control system vent control circuit</translation>
    </message>
    <message>
        <source>エバポシステム ベント制御回路 断線</source>
        <translation>Evaporative emission control system vent control circuit open</translation>
    </message>
    <message>
        <source>エバポシステム ベント制御回路 短絡</source>
        <translation>Evaporative emission control system vent control circuit shorted</translation>
    </message>
    <message>
        <source>エバポシステム ベント弁/ソレノイド回路</source>
        <translation>Evaporative emission control system vent valve/solenoid circuit</translation>
    </message>
    <message>
        <source>エバポシステム 圧力センサー</source>
        <translation>Evaporative emission control system pressure sensor</translation>
    </message>
    <message>
        <source>エバポシステム 圧力センサー 範囲/性能</source>
        <translation>Evaporative emission control system pressure sensor range/performance</translation>
    </message>
    <message>
        <source>エバポシステム 圧力センサー 低入力</source>
        <translation>Evaporative emission control system pressure sensor low input</translation>
    </message>
    <message>
        <source>エバポシステム 圧力センサー 高入力</source>
        <translation>Evaporative emission control system pressure sensor high input</translation>
    </message>
    <message>
        <source>エバポシステム 圧力センサー 間欠</source>
        <translation>Evaporative emission control system pressure sensor intermittent</translation>
    </message>
    <message>
        <source>エバポシステム 漏れ検出 (大)</source>
        <translation>Evaporative emission control system leak detected (large leak)</translation>
    </message>
    <message>
        <source>エバポシステム 漏れ検出 (微小)</source>
        <translation>Evaporative emission control system leak detected (very small leak)</translation>
    </message>
    <message>
        <source>エバポシステム 漏れ検出 (給油キャップの緩み/外れ)</source>
        <translation>Evaporative emission control system leak detected (fuel cap loose/off)</translation>
    </message>
    <message>
        <source>燃料レベルセンサー A 回路</source>
        <translation>Fuel level sensor &quot;A&quot; circuit</translation>
    </message>
    <message>
        <source>燃料レベルセンサー A 回路 範囲/性能</source>
        <translation>Fuel level sensor &quot;A&quot; circuit range/performance</translation>
    </message>
    <message>
        <source>燃料レベルセンサー A 回路 低</source>
        <translation>Fuel level sensor &quot;A&quot; circuit low</translation>
    </message>
    <message>
        <source>燃料レベルセンサー A 回路 高</source>
        <translation>Fuel level sensor &quot;A&quot; circuit high</translation>
    </message>
    <message>
        <source>燃料レベルセンサー A 回路 間欠</source>
        <translation>Fuel level sensor &quot;A&quot; circuit intermittent</translation>
    </message>
    <message>
        <source>エバポパージ流量センサー回路</source>
        <translation>EVAP purge flow sensor circuit</translation>
    </message>
    <message>
        <source>エバポパージ流量センサー回路 範囲/性能</source>
        <translation>EVAP purge flow sensor circuit range/performance</translation>
    </message>
    <message>
        <source>エバポパージ流量センサー回路 低</source>
        <translation>EVAP purge flow sensor circuit low</translation>
    </message>
    <message>
        <source>エバポパージ流量センサー回路 高</source>
        <translation>EVAP purge flow sensor circuit high</translation>
    </message>
    <message>
        <source>エバポパージ流量センサー回路 間欠</source>
        <translation>EVAP purge flow sensor circuit intermittent</translation>
    </message>
    <message>
        <source>排気圧センサー</source>
        <translation>Exhaust pressure sensor</translation>
    </message>
    <message>
        <source>排気圧センサー 範囲/性能</source>
        <translation>Exhaust pressure sensor range/performance</translation>
    </message>
    <message>
        <source>排気圧センサー 低</source>
        <translation>Exhaust pressure sensor low</translation>
    </message>
    <message>
        <source>排気圧センサー 高</source>
        <translation>Exhaust pressure sensor high</translation>
    </message>
    <message>
        <source>排気圧センサー 間欠</source>
        <translation>Exhaust pressure sensor intermittent</translation>
    </message>
    <message>
        <source>排気圧制御弁</source>
        <translation>Exhaust pressure control valve</translation>
    </message>
    <message>
        <source>排気圧制御弁 範囲/性能</source>
        <translation>Exhaust pressure control valve range/performance</translation>
    </message>
    <message>
        <source>排気圧制御弁 低</source>
        <translation>Exhaust pressure control valve low</translation>
    </message>
    <message>
        <source>排気圧制御弁 高</source>
        <translation>Exhaust pressure control valve high</translation>
    </message>
    <message>
        <source>排気圧制御弁 間欠</source>
        <translation>Exhaust pressure control valve intermittent</translation>
    </message>
    <message>
        <source>ファン1 制御回路</source>
        <translation>Fan 1 control circuit</translation>
    </message>
    <message>
        <source>ファン2 制御回路</source>
        <translation>Fan 2 control circuit</translation>
    </message>
    <message>
        <source>ファン3 制御回路</source>
        <translation>Fan 3 control circuit</translation>
    </message>
    <message>
        <source>ファン 妥当性チェック</source>
        <translation>Fan rationality check</translation>
    </message>
    <message>
        <source>ファン回路 過電流</source>
        <translation>Fan circuit over current</translation>
    </message>
    <message>
        <source>ファン電源/アース回路</source>
        <translation>Fan power/ground circuit</translation>
    </message>
    <message>
        <source>EGR センサー B 回路</source>
        <translation>Exhaust gas recirculation sensor &quot;B&quot; circuit</translation>
    </message>
    <message>
        <source>EGR スロットル位置制御回路</source>
        <translation>Exhaust gas recirculation TP control circuit</translation>
    </message>
    <message>
        <source>EGR スロットル位置制御 範囲/性能</source>
        <translation>Exhaust gas recirculation TP control range/performance</translation>
    </message>
    <message>
        <source>EGR 制御回路 低</source>
        <translation>Exhaust gas recirculation control circuit low</translation>
    </message>
    <message>
        <source>EGR 制御回路 高</source>
        <translation>Exhaust gas recirculation control circuit high</translation>
    </message>
    <message>
        <source>二次空気噴射システム (バンク1)</source>
        <translation>Secondary air injection system (bank 1)</translation>
    </message>
    <message>
        <source>二次空気噴射システム (バンク2)</source>
        <translation>Secondary air injection system (bank 2)</translation>
    </message>
    <message>
        <source>ファン過回転</source>
        <translation>Fan overspeed</translation>
    </message>
    <message>
        <source>ファン回転 低</source>
        <translation>Fan speed low</translation>
    </message>
    <message>
        <source>ファン回転 高</source>
        <translation>Fan speed high</translation>
    </message>
    <message>
        <source>エバポシステム パージ流量過多</source>
        <translation>Evaporative emission system high purge flow</translation>
    </message>
    <message>
        <source>エバポシステム パージ流量不足</source>
        <translation>Evaporative emission system low purge flow</translation>
    </message>
    <message>
        <source>エバポシステム ベント弁制御回路 低</source>
        <translation>Evaporative emission system vent valve control circuit low</translation>
    </message>
    <message>
        <source>エバポシステム ベント弁制御回路 高</source>
        <translation>Evaporative emission system vent valve control circuit high</translation>
    </message>
    <message>
        <source>車速センサー A</source>
        <translation>Vehicle speed sensor &quot;A&quot;</translation>
    </message>
    <message>
        <source>車速センサー A 範囲/性能</source>
        <translation>Vehicle speed sensor &quot;A&quot; range/performance</translation>
    </message>
    <message>
        <source>車速センサー A 回路 低入力</source>
        <translation>Vehicle speed sensor &quot;A&quot; circuit low input</translation>
    </message>
    <message>
        <source>車速センサー A 間欠/不安定/高</source>
        <translation>Vehicle speed sensor &quot;A&quot; intermittent/erratic/high</translation>
    </message>
    <message>
        <source>ブレーキスイッチ A/B 相関</source>
        <translation>Brake switch &quot;A&quot;/&quot;B&quot; correlation</translation>
    </message>
    <message>
        <source>アイドル空気制御システム</source>
        <translation>Idle air control system</translation>
    </message>
    <message>
        <source>アイドル空気制御システム 回転数が予想より低い</source>
        <translation>Idle air control system RPM lower than expected</translation>
    </message>
    <message>
        <source>アイドル空気制御システム 回転数が予想より高い</source>
        <translation>Idle air control system RPM higher than expected</translation>
    </message>
    <message>
        <source>アイドル空気制御システム回路 低</source>
        <translation>Idle air control system circuit low</translation>
    </message>
    <message>
        <source>アイドル空気制御システム回路 高</source>
        <translation>Idle air control system circuit high</translation>
    </message>
    <message>
        <source>スロットル全閉スイッチ</source>
        <translation>Closed TP switch</translation>
    </message>
    <message>
        <source>アイドル空気制御回路</source>
        <translation>Idle air control circuit</translation>
    </message>
    <message>
        <source>スターター要求回路</source>
        <translation>Starter request circuit</translation>
    </message>
    <message>
        <source>イモビライザーキー不正</source>
        <translation>Invalid immobilizer key</translation>
    </message>
    <message>
        <source>バッテリー温度センサー回路</source>
        <translation>Battery temp. sensor circuit</translation>
    </message>
    <message>
        <source>バッテリー温度センサー回路 低</source>
        <translation>Battery temp. sensor circuit low</translation>
    </message>
    <message>
        <source>バッテリー温度センサー回路 高</source>
        <translation>Battery temp. sensor circuit high</translation>
    </message>
    <message>
        <source>エンジン油圧センサー/スイッチ回路</source>
        <translation>Engine oil pressure sensor/switch circuit</translation>
    </message>
    <message>
        <source>エンジン油圧センサー/スイッチ 範囲/性能</source>
        <translation>Engine oil pressure sensor/switch range/performance</translation>
    </message>
    <message>
        <source>エンジン油圧センサー/スイッチ 低電圧</source>
        <translation>Engine oil pressure sensor/switch low voltage</translation>
    </message>
    <message>
        <source>エンジン油圧センサー/スイッチ 高電圧</source>
        <translation>Engine oil pressure sensor/switch high voltage</translation>
    </message>
    <message>
        <source>エンジン油圧 低すぎ</source>
        <translation>Engine oil pressure too low</translation>
    </message>
    <message>
        <source>エアコン冷媒圧力センサー A 回路</source>
        <translation>A/C refrigerant pressure sensor &quot;A&quot; circuit</translation>
    </message>
    <message>
        <source>エアコン冷媒圧力センサー A 回路 範囲/性能</source>
        <translation>A/C refrigerant pressure sensor &quot;A&quot; circuit range/performance</translation>
    </message>
    <message>
        <source>エアコン冷媒圧力センサー A 回路 低入力</source>
        <translation>A/C refrigerant pressure sensor &quot;A&quot; circuit low input</translation>
    </message>
    <message>
        <source>エアコン冷媒圧力センサー A 回路 高入力</source>
        <translation>A/C refrigerant pressure sensor &quot;A&quot; circuit high input</translation>
    </message>
    <message>
        <source>エアコン冷媒の減少</source>
        <translation>Air conditioner refrigerant charge loss</translation>
    </message>
    <message>
        <source>吸気ヒーター A 回路</source>
        <translation>Intake air heater &quot;A&quot; circuit</translation>
    </message>
    <message>
        <source>吸気ヒーター A 回路 低</source>
        <translation>Intake air heater &quot;A&quot; circuit low</translation>
    </message>
    <message>
        <source>吸気ヒーター A 回路 高</source>
        <translation>Intake air heater &quot;A&quot; circuit high</translation>
    </message>
    <message>
        <source>排気温センサー回路 (バンク1 センサー1)</source>
        <translation>Exhaust gas temp. sensor circuit (bank 1 sensor 1)</translation>
    </message>
    <message>
        <source>排気温センサー回路 低 (バンク1 センサー1)</source>
        <translation>Exhaust gas temp. sensor circuit low (bank 1 sensor 1)</translation>
    </message>
    <message>
        <source>排気温センサー回路 高 (バンク1 センサー1)</source>
        <translation>Exhaust gas temp. sensor circuit high (bank 1 sensor 1)</translation>
    </message>
    <message>
        <source>排気温センサー回路 (バンク2 センサー1)</source>
        <translation>Exhaust gas temp. sensor circuit (bank 2 sensor 1)</translation>
    </message>
    <message>
        <source>排気温センサー回路 低 (バンク2 センサー1)</source>
        <translation>Exhaust gas temp. sensor circuit low (bank 2 sensor 1)</translation>
    </message>
    <message>
        <source>排気温センサー回路 高 (バンク2 センサー1)</source>
        <translation>Exhaust gas temp. sensor circuit high (bank 2 sensor 1)</translation>
    </message>
    <message>
        <source>パワーステアリング圧力センサー/スイッチ回路</source>
        <translation>Power steering pressure sensor/switch circuit</translation>
    </message>
    <message>
        <source>パワーステアリング圧力センサー/スイッチ回路 範囲/性能</source>
        <translation>Power steering pressure sensor/switch circuit range/performance</translation>
    </message>
    <message>
        <source>パワーステアリング圧力センサー/スイッチ回路 低入力</source>
        <translation>Power steering pressure sensor/switch circuit low input</translation>
    </message>
    <message>
        <source>パワーステアリング圧力センサー/スイッチ回路 高入力</source>
        <translation>Power steering pressure sensor/switch circuit high input</translation>
    </message>
    <message>
        <source>パワーステアリング圧力センサー/スイッチ回路 間欠</source>
        <translation>Power steering pressure sensor/switch circuit intermittent</translation>
    </message>
    <message>
        <source>システム電圧</source>
        <translation>System voltage</translation>
    </message>
    <message>
        <source>システム電圧 不安定</source>
        <translation>System voltage unstable</translation>
    </message>
    <message>
        <source>システム電圧 低</source>
        <translation>System voltage low</translation>
    </message>
    <message>
        <source>システム電圧 高</source>
        <translation>System voltage high</translation>
    </message>
    <message>
        <source>クルーズコントロール多機能入力 A 回路</source>
        <translation>Cruise control multi-function input &quot;A&quot; circuit</translation>
    </message>
    <message>
        <source>クルーズコントロール オン信号</source>
        <translation>Cruise control on signal</translation>
    </message>
    <message>
        <source>クルーズコントロール オフ信号</source>
        <translation>Cruise control off signal</translation>
    </message>
    <message>
        <source>クルーズコントロール 復帰信号</source>
        <translation>Cruise control resume signal</translation>
    </message>
    <message>
        <source>クルーズコントロール セット信号</source>
        <translation>Cruise control set signal</translation>
    </message>
    <message>
        <source>クルーズコントロール 減速信号</source>
        <translation>Cruise control coast signal</translation>
    </message>
    <message>
        <source>クルーズコントロール 加速信号</source>
        <translation>Cruise control accelerate signal</translation>
    </message>
    <message>
        <source>ブレーキスイッチ A 回路</source>
        <translation>Brake switch &quot;A&quot; circuit</translation>
    </message>
    <message>
        <source>ブレーキスイッチ A 回路 低</source>
        <translation>Brake switch &quot;A&quot; circuit low</translation>
    </message>
    <message>
        <source>ブレーキスイッチ A 回路 高</source>
        <translation>Brake switch &quot;A&quot; circuit high</translation>
    </message>
    <message>
        <source>クルーズコントロールシステム 車速高すぎ</source>
        <translation>Cruise control system - vehicle speed too high</translation>
    </message>
    <message>
        <source>クルーズコントロール入力回路</source>
        <translation>Cruise control input circuit</translation>
    </message>
    <message>
        <source>クルーズコントロール入力回路 低</source>
        <translation>Cruise control input circuit low</translation>
    </message>
    <message>
        <source>クルーズコントロール入力回路 高</source>
        <translation>Cruise control input circuit high</translation>
    </message>
    <message>
        <source>シリアル通信リンク</source>
        <translation>Serial communication link</translation>
    </message>
    <message>
        <source>制御モジュール内部メモリー チェックサムエラー</source>
        <translation>Internal control module memory check sum error</translation>
    </message>
    <message>
        <source>制御モジュール プログラミングエラー</source>
        <translation>Control module programming error</translation>
    </message>
    <message>
        <source>制御モジュール内部 KAM エラー</source>
        <translation>Internal control module keep alive memory (KAM) error</translation>
    </message>
    <message>
        <source>制御モジュール内部 RAM エラー</source>
        <translation>Internal control module random access memory (RAM) error</translation>
    </message>
    <message>
        <source>制御モジュール内部 ROM エラー</source>
        <translation>Internal control module read only memory (ROM) error</translation>
    </message>
    <message>
        <source>制御モジュール プロセッサー</source>
        <translation>Control module processor</translation>
    </message>
    <message>
        <source>制御モジュール 性能</source>
        <translation>Control module performance</translation>
    </message>
    <message>
        <source>制御モジュール 車速信号出力 A</source>
        <translation>Control module VSS output &quot;A&quot;</translation>
    </message>
    <message>
        <source>制御モジュール 車速信号出力 B</source>
        <translation>Control module VSS output &quot;B&quot;</translation>
    </message>
    <message>
        <source>制御モジュール 車両仕様エラー</source>
        <translation>Control module vehicle options error</translation>
    </message>
    <message>
        <source>インジェクター制御モジュール 性能</source>
        <translation>Fuel injector control module performance</translation>
    </message>
    <message>
        <source>インジェクター制御モジュール リレー制御</source>
        <translation>Fuel injector control module relay control</translation>
    </message>
    <message>
        <source>TCM プロセッサー</source>
        <translation>TCM processor</translation>
    </message>
    <message>
        <source>ECM/TCM 不適合</source>
        <translation>ECM/TCM incompatible</translation>
    </message>
    <message>
        <source>スターターリレー回路</source>
        <translation>Starter relay circuit</translation>
    </message>
    <message>
        <source>スターターリレー回路 低</source>
        <translation>Starter relay circuit low</translation>
    </message>
    <message>
        <source>スターターリレー回路 高</source>
        <translation>Starter relay circuit high</translation>
    </message>
    <message>
        <source>代替燃料制御モジュール KAM エラー</source>
        <translation>Alternative fuel control module KAM error</translation>
    </message>
    <message>
        <source>代替燃料制御モジュール RAM/ROM エラー</source>
        <translation>Alternative fuel control module RAM/ROM error</translation>
    </message>
    <message>
        <source>オルタネーター制御回路</source>
        <translation>Generator control circuit</translation>
    </message>
    <message>
        <source>オルタネーター警告灯 L 制御回路</source>
        <translation>Generator lamp &quot;L&quot; control circuit</translation>
    </message>
    <message>
        <source>オルタネーター界磁 F 制御回路</source>
        <translation>Generator field &quot;F&quot; control circuit</translation>
    </message>
    <message>
        <source>オルタネーター警告灯制御回路</source>
        <translation>Generator lamp control circuit</translation>
    </message>
    <message>
        <source>給油キャップ警告灯制御回路</source>
        <translation>Fuel cap lamp control circuit</translation>
    </message>
    <message>
        <source>オルタネーター界磁端子回路 低</source>
        <translation>Generator field terminal circuit low</translation>
    </message>
    <message>
        <source>オルタネーター界磁端子回路 高</source>
        <translation>Generator field terminal circuit high</translation>
    </message>
    <message>
        <source>燃料ポンプ A 制御回路/断線</source>
        <translation>Fuel pump &quot;A&quot; control circuit/open</translation>
    </message>
    <message>
        <source>燃料ポンプ A 制御回路 低</source>
        <translation>Fuel pump &quot;A&quot; control circuit low</translation>
    </message>
    <message>
        <source>燃料ポンプ A 制御回路 高</source>
        <translation>Fuel pump &quot;A&quot; control circuit high</translation>
    </message>
    <message>
        <source>VIN 未書込みまたは不適合 (ECM/PCM)</source>
        <translation>VIN not programmed or incompatible - ECM/PCM</translation>
    </message>
    <message>
        <source>VIN 未書込みまたは不適合 (TCM)</source>
        <translation>VIN not programmed or incompatible - TCM</translation>
    </message>
    <message>
        <source>積算走行距離 未書込み (ECM/PCM)</source>
        <translation>Odometer not programmed - ECM/PCM</translation>
    </message>
    <message>
        <source>イモビライザーキー 未登録 (ECM/PCM)</source>
        <translation>Immobilizer key not programmed - ECM/PCM</translation>
    </message>
    <message>
        <source>PCM/ECM/TCM 内部温度 高すぎ</source>
        <translation>PCM/ECM/TCM internal temp. too high</translation>
    </message>
    <message>
        <source>パワーステアリング制御回路</source>
        <translation>Power steering control circuit</translation>
    </message>
    <message>
        <source>パワーステアリング制御回路 低</source>
        <translation>Power steering control circuit low</translation>
    </message>
    <message>
        <source>パワーステアリング制御回路 高</source>
        <translation>Power steering control circuit high</translation>
    </message>
    <message>
        <source>スロットルアクチュエーター制御 範囲/性能 (バンク1)</source>
        <translation>Throttle actuator control range/performance (bank 1)</translation>
    </message>
    <message>
        <source>スロットルアクチュエーター制御 範囲/性能 (バンク2)</source>
        <translation>Throttle actuator control range/performance (bank 2)</translation>
    </message>
    <message>
        <source>吸気ヒーター制御回路</source>
        <translation>Intake air heater control circuit</translation>
    </message>
    <message>
        <source>センサー基準電圧 A 回路/断線</source>
        <translation>Sensor reference voltage &quot;A&quot; circuit/open</translation>
    </message>
    <message>
        <source>センサー基準電圧 A 回路 低</source>
        <translation>Sensor reference voltage &quot;A&quot; circuit low</translation>
    </message>
    <message>
        <source>センサー基準電圧 A 回路 高</source>
        <translation>Sensor reference voltage &quot;A&quot; circuit high</translation>
    </message>
    <message>
        <source>運転者表示器 シリアル通信回路</source>
        <translation>Driver display serial communication circuit</translation>
    </message>
    <message>
        <source>エアコンクラッチリレー制御回路</source>
        <translation>A/C clutch relay control circuit</translation>
    </message>
    <message>
        <source>エアコンクラッチリレー制御回路 低</source>
        <translation>A/C clutch relay control circuit low</translation>
    </message>
    <message>
        <source>エアコンクラッチリレー制御回路 高</source>
        <translation>A/C clutch relay control circuit high</translation>
    </message>
    <message>
        <source>イモビライザー表示灯制御回路</source>
        <translation>Immobilizer lamp control circuit</translation>
    </message>
    <message>
        <source>速度制御表示灯制御回路</source>
        <translation>Speed control lamp control circuit</translation>
    </message>
    <message>
        <source>故障表示灯 (MIL) 制御回路</source>
        <translation>Malfunction indicator lamp (MIL) control circuit</translation>
    </message>
    <message>
        <source>センサー基準電圧 B 回路/断線</source>
        <translation>Sensor reference voltage &quot;B&quot; circuit/open</translation>
    </message>
    <message>
        <source>センサー基準電圧 B 回路 低</source>
        <translation>Sensor reference voltage &quot;B&quot; circuit low</translation>
    </message>
    <message>
        <source>センサー基準電圧 B 回路 高</source>
        <translation>Sensor reference voltage &quot;B&quot; circuit high</translation>
    </message>
    <message>
        <source>エンジン回転数出力回路</source>
        <translation>Engine RPM output circuit</translation>
    </message>
    <message>
        <source>エンジン過熱表示灯 出力制御回路</source>
        <translation>Engine hot lamp output control circuit</translation>
    </message>
    <message>
        <source>燃料レベル出力回路</source>
        <translation>Fuel level output circuit</translation>
    </message>
    <message>
        <source>アクチュエーター電源電圧 A 回路/断線</source>
        <translation>Actuator supply voltage &quot;A&quot; circuit/open</translation>
    </message>
    <message>
        <source>アクチュエーター電源電圧 A 回路 低</source>
        <translation>Actuator supply voltage &quot;A&quot; circuit low</translation>
    </message>
    <message>
        <source>アクチュエーター電源電圧 A 回路 高</source>
        <translation>Actuator supply voltage &quot;A&quot; circuit high</translation>
    </message>
    <message>
        <source>吸気管可変バルブ制御回路/断線 (バンク1)</source>
        <translation>Intake manifold tuning valve control circuit/open (bank 1)</translation>
    </message>
    <message>
        <source>吸気管可変バルブ制御回路 低 (バンク1)</source>
        <translation>Intake manifold tuning valve control circuit low (bank 1)</translation>
    </message>
    <message>
        <source>吸気管可変バルブ制御回路 高 (バンク1)</source>
        <translation>Intake manifold tuning valve control circuit high (bank 1)</translation>
    </message>
    <message>
        <source>吸気管可変バルブ制御回路/断線 (バンク2)</source>
        <translation>Intake manifold tuning valve control circuit/open (bank 2)</translation>
    </message>
    <message>
        <source>吸気管可変バルブ制御回路 低 (バンク2)</source>
        <translation>Intake manifold tuning valve control circuit low (bank 2)</translation>
    </message>
    <message>
        <source>吸気管可変バルブ制御回路 高 (バンク2)</source>
        <translation>Intake manifold tuning valve control circuit high (bank 2)</translation>
    </message>
    <message>
        <source>PCM/ECM/TCM 内部温度センサー回路</source>
        <translation>PCM/ECM/TCM internal temp. sensor circuit</translation>
    </message>
    <message>
        <source>PCM/ECM/TCM 内部温度センサー 範囲/性能</source>
        <translation>PCM/ECM/TCM internal temp. sensor range/performance</translation>
    </message>
    <message>
        <source>PCM/ECM/TCM 内部温度センサー回路 低</source>
        <translation>PCM/ECM/TCM internal temp. sensor circuit low</translation>
    </message>
    <message>
        <source>PCM/ECM/TCM 内部温度センサー回路 高</source>
        <translation>PCM/ECM/TCM internal temp. sensor circuit high</translation>
    </message>
    <message>
        <source>グロープラグモジュール制御回路</source>
        <translation>Glow plug module control circuit</translation>
    </message>
    <message>
        <source>1番気筒 グロープラグ回路</source>
        <translation>Cylinder 1 glow plug circuit</translation>
    </message>
    <message>
        <source>2番気筒 グロープラグ回路</source>
        <translation>Cylinder 2 glow plug circuit</translation>
    </message>
    <message>
        <source>3番気筒 グロープラグ回路</source>
        <translation>Cylinder 3 glow plug circuit</translation>
    </message>
    <message>
        <source>4番気筒 グロープラグ回路</source>
        <translation>Cylinder 4 glow plug circuit</translation>
    </message>
    <message>
        <source>5番気筒 グロープラグ回路</source>
        <translation>Cylinder 5 glow plug circuit</translation>
    </message>
    <message>
        <source>6番気筒 グロープラグ回路</source>
        <translation>Cylinder 6 glow plug circuit</translation>
    </message>
    <message>
        <source>7番気筒 グロープラグ回路</source>
        <translation>Cylinder 7 glow plug circuit</translation>
    </message>
    <message>
        <source>8番気筒 グロープラグ回路</source>
        <translation>Cylinder 8 glow plug circuit</translation>
    </message>
    <message>
        <source>9番気筒 グロープラグ回路</source>
        <translation>Cylinder 9 glow plug circuit</translation>
    </message>
    <message>
        <source>10番気筒 グロープラグ回路</source>
        <translation>Cylinder 10 glow plug circuit</translation>
    </message>
    <message>
        <source>11番気筒 グロープラグ回路</source>
        <translation>Cylinder 11 glow plug circuit</translation>
    </message>
    <message>
        <source>12番気筒 グロープラグ回路</source>
        <translation>Cylinder 12 glow plug circuit</translation>
    </message>
    <message>
        <source>グロープラグ制御モジュール - PCM 通信回路</source>
        <translation>Glow plug control module to PCM communication circuit</translation>
    </message>
    <message>
        <source>グロープラグ制御モジュール - PCM 通信回路 範囲/性能</source>
        <translation>Glow plug control module to PCM communication circuit range/performance</translation>
    </message>
    <message>
        <source>ECM/PCM 電源リレー制御回路/断線</source>
        <translation>ECM/PCM power relay control circuit/open</translation>
    </message>
    <message>
        <source>ECM/PCM 電源リレー制御回路 低</source>
        <translation>ECM/PCM power relay control circuit low</translation>
    </message>
    <message>
        <source>ECM/PCM 電源リレー制御回路 高</source>
        <translation>ECM/PCM power relay control circuit high</translation>
    </message>
    <message>
        <source>ECM/PCM 電源リレー検出回路/断線</source>
        <translation>ECM/PCM power relay sense circuit/open</translation>
    </message>
    <message>
        <source>ECM/PCM 電源リレー検出回路 低</source>
        <translation>ECM/PCM power relay sense circuit low</translation>
    </message>
    <message>
        <source>ECM/PCM 電源リレー検出回路 高</source>
        <translation>ECM/PCM power relay sense circuit high</translation>
    </message>
    <message>
        <source>ファン1 制御回路 低</source>
        <translation>Fan 1 control circuit low</translation>
    </message>
    <message>
        <source>ファン1 制御回路 高</source>
        <translation>Fan 1 control circuit high</translation>
    </message>
    <message>
        <source>ファン2 制御回路 低</source>
        <translation>Fan 2 control circuit low</translation>
    </message>
    <message>
        <source>ファン2 制御回路 高</source>
        <translation>Fan 2 control circuit high</translation>
    </message>
    <message>
        <source>ファン3 制御回路 低</source>
        <translation>Fan 3 control circuit low</translation>
    </message>
    <message>
        <source>ファン3 制御回路 高</source>
        <translation>Fan 3 control circuit high</translation>
    </message>
    <message>
        <source>センサー基準電圧 C 回路/断線</source>
        <translation>Sensor reference voltage &quot;C&quot; circuit/open</translation>
    </message>
    <message>
        <source>センサー基準電圧 C 回路 低</source>
        <translation>Sensor reference voltage &quot;C&quot; circuit low</translation>
    </message>
    <message>
        <source>センサー基準電圧 C 回路 高</source>
        <translation>Sensor reference voltage &quot;C&quot; circuit high</translation>
    </message>
    <message>
        <source>トランスミッション制御システム (MIL 点灯要求)</source>
        <translation>Transmission control system (MIL request)</translation>
    </message>
    <message>
        <source>トランスミッション制御システム 範囲/性能</source>
        <translation>Transmission control system range/performance</translation>
    </message>
    <message>
        <source>トランスミッション制御システム 電気系</source>
        <translation>Transmission control system electrical</translation>
    </message>
    <message>
        <source>ブレーキスイッチ B 回路</source>
        <translation>Brake switch &quot;B&quot; circuit</translation>
    </message>
    <message>
        <source>クラッチスイッチ入力回路</source>
        <translation>Clutch switch input circuit</translation>
    </message>
    <message>
        <source>シフトレンジセンサー回路 (PRNDL 入力)</source>
        <translation>Transmission range sensor circuit (PRNDL input)</translation>
    </message>
    <message>
        <source>シフトレンジセンサー回路 範囲/性能</source>
        <translation>Transmission range sensor circuit range/performance</translation>
    </message>
    <message>
        <source>シフトレンジセンサー回路 低入力</source>
        <translation>Transmission range sensor circuit low input</translation>
    </message>
    <message>
        <source>シフトレンジセンサー回路 高入力</source>
        <translation>Transmission range sensor circuit high input</translation>
    </message>
    <message>
        <source>シフトレンジセンサー回路 間欠</source>
        <translation>Transmission range sensor circuit intermittent</translation>
    </message>
    <message>
        <source>トランスミッション油温センサー A 回路</source>
        <translation>Transmission fluid temp. sensor &quot;A&quot; circuit</translation>
    </message>
    <message>
        <source>トランスミッション油温センサー A 回路 範囲/性能</source>
        <translation>Transmission fluid temp. sensor &quot;A&quot; circuit range/performance</translation>
    </message>
    <message>
        <source>トランスミッション油温センサー A 回路 低入力</source>
        <translation>Transmission fluid temp. sensor &quot;A&quot; circuit low input</translation>
    </message>
    <message>
        <source>トランスミッション油温センサー A 回路 高入力</source>
        <translation>Transmission fluid temp. sensor &quot;A&quot; circuit high input</translation>
    </message>
    <message>
        <source>トランスミッション油温センサー A 回路 間欠</source>
        <translation>Transmission fluid temp. sensor &quot;A&quot; circuit intermittent</translation>
    </message>
    <message>
        <source>入力/タービン回転センサー A 回路</source>
        <translation>Input/turbine speed sensor &quot;A&quot; circuit</translation>
    </message>
    <message>
        <source>入力/タービン回転センサー A 回路 範囲/性能</source>
        <translation>Input/turbine speed sensor &quot;A&quot; circuit range/performance</translation>
    </message>
    <message>
        <source>入力/タービン回転センサー A 回路 信号なし</source>
        <translation>Input/turbine speed sensor &quot;A&quot; circuit no signal</translation>
    </message>
    <message>
        <source>入力/タービン回転センサー A 回路 間欠</source>
        <translation>Input/turbine speed sensor &quot;A&quot; circuit intermittent</translation>
    </message>
    <message>
        <source>ブレーキスイッチ B 回路 低</source>
        <translation>Brake switch &quot;B&quot; circuit low</translation>
    </message>
    <message>
        <source>出力回転センサー回路</source>
        <translation>Output speed sensor circuit</translation>
    </message>
    <message>
        <source>出力回転センサー回路 範囲/性能</source>
        <translation>Output speed sensor circuit range/performance</translation>
    </message>
    <message>
        <source>出力回転センサー回路 信号なし</source>
        <translation>Output speed sensor circuit no signal</translation>
    </message>
    <message>
        <source>出力回転センサー回路 間欠</source>
        <translation>Output speed sensor circuit intermittent</translation>
    </message>
    <message>
        <source>ブレーキスイッチ B 回路 高</source>
        <translation>Brake switch &quot;B&quot; circuit high</translation>
    </message>
    <message>
        <source>エンジン回転入力回路</source>
        <translation>Engine speed input circuit</translation>
    </message>
    <message>
        <source>エンジン回転入力回路 範囲/性能</source>
        <translation>Engine speed input circuit range/performance</translation>
    </message>
    <message>
        <source>エンジン回転入力回路 信号なし</source>
        <translation>Engine speed input circuit no signal</translation>
    </message>
    <message>
        <source>エンジン回転入力回路 間欠</source>
        <translation>Engine speed input circuit intermittent</translation>
    </message>
    <message>
        <source>6速 ギア比異常</source>
        <translation>Gear 6 incorrect ratio</translation>
    </message>
    <message>
        <source>ギア比異常</source>
        <translation>Incorrect gear ratio</translation>
    </message>
    <message>
        <source>1速 ギア比異常</source>
        <translation>Gear 1 incorrect ratio</translation>
    </message>
    <message>
        <source>2速 ギア比異常</source>
        <translation>Gear 2 incorrect ratio</translation>
    </message>
    <message>
        <source>3速 ギア比異常</source>
        <translation>Gear 3 incorrect ratio</translation>
    </message>
    <message>
        <source>4速 ギア比異常</source>
        <translation>Gear 4 incorrect ratio</translation>
    </message>
    <message>
        <source>5速 ギア比異常</source>
        <translation>Gear 5 incorrect ratio</translation>
    </message>
    <message>
        <source>後退 ギア比異常</source>
        <translation>Reverse incorrect ratio</translation>
    </message>
    <message>
        <source>TCM エンジン回転出力回路</source>
        <translation>TCM engine speed output circuit</translation>
    </message>
    <message>
        <source>TCM エンジン回転出力回路 低</source>
        <translation>TCM engine speed output circuit low</translation>
    </message>
    <message>
        <source>TCM エンジン回転出力回路 高</source>
        <translation>TCM engine speed output circuit high</translation>
    </message>
    <message>
        <source>トルクコンバータークラッチ回路/断線</source>
        <translation>Torque converter clutch circuit/open</translation>
    </message>
    <message>
        <source>トルクコンバータークラッチ回路 性能またはオフ固着</source>
        <translation>Torque converter clutch circuit performance or stuck off</translation>
    </message>
    <message>
        <source>トルクコンバータークラッチ回路 オン固着</source>
        <translation>Torque converter clutch circuit stuck on</translation>
    </message>
    <message>
        <source>トルクコンバータークラッチ回路 電気系</source>
        <translation>Torque converter clutch circuit electrical</translation>
    </message>
    <message>
        <source>トルクコンバータークラッチ回路 間欠</source>
        <translation>Torque converter clutch circuit intermittent</translation>
    </message>
    <message>
        <source>圧力制御ソレノイド A</source>
        <translation>Pressure control solenoid &quot;A&quot;</translation>
    </message>
    <message>
        <source>圧力制御ソレノイド A 性能またはオフ固着</source>
        <translation>Pressure control solenoid &quot;A&quot; performance or stuck off</translation>
    </message>
    <message>
        <source>圧力制御ソレノイド A オン固着</source>
        <translation>Pressure control solenoid &quot;A&quot; stuck on</translation>
    </message>
    <message>
        <source>圧力制御ソレノイド A 電気系</source>
        <translation>Pressure control solenoid &quot;A&quot; electrical</translation>
    </message>
    <message>
        <source>圧力制御ソレノイド A 間欠</source>
        <translation>Pressure control solenoid &quot;A&quot; intermittent</translation>
    </message>
    <message>
        <source>シフトソレノイド A</source>
        <translation>Shift solenoid &quot;A&quot;</translation>
    </message>
    <message>
        <source>シフトソレノイド A 性能またはオフ固着</source>
        <translation>Shift solenoid &quot;A&quot; performance or stuck off</translation>
    </message>
    <message>
        <source>シフトソレノイド A オン固着</source>
        <translation>Shift solenoid &quot;A&quot; stuck on</translation>
    </message>
    <message>
        <source>シフトソレノイド A 電気系</source>
        <translation>Shift solenoid &quot;A&quot; electrical</translation>
    </message>
    <message>
        <source>シフトソレノイド A 間欠</source>
        <translation>Shift solenoid &quot;A&quot; intermittent</translation>
    </message>
    <message>
        <source>シフトソレノイド B</source>
        <translation>Shift solenoid &quot;B&quot;</translation>
    </message>
    <message>
        <source>シフトソレノイド B 性能またはオフ固着</source>
        <translation>Shift solenoid &quot;B&quot; performance or stuck off</translation>
    </message>
    <message>
        <source>シフトソレノイド B オン固着</source>
        <translation>Shift solenoid &quot;B&quot; stuck on</translation>
    </message>
    <message>
        <source>シフトソレノイド B 電気系</source>
        <translation>Shift solenoid &quot;B&quot; electrical</translation>
    </message>
    <message>
        <source>シフトソレノイド B 間欠</source>
        <translation>Shift solenoid &quot;B&quot; intermittent</translation>
    </message>
    <message>
        <source>シフトソレノイド C</source>
        <translation>Shift solenoid &quot;C&quot;</translation>
    </message>
    <message>
        <source>シフトソレノイド C 性能またはオフ固着</source>
        <translation>Shift solenoid &quot;C&quot; performance or stuck off</translation>
    </message>
    <message>
        <source>シフトソレノイド C オン固着</source>
        <translation>Shift solenoid &quot;C&quot; stuck on</translation>
    </message>
    <message>
        <source>シフトソレノイド C 電気系</source>
        <translation>Shift solenoid &quot;C&quot; electrical</translation>
    </message>
    <message>
        <source>シフトソレノイド C 間欠</source>
        <translation>Shift solenoid &quot;C&quot; intermittent</translation>
    </message>
    <message>
        <source>シフトソレノイド D</source>
        <translation>Shift solenoid &quot;D&quot;</translation>
    </message>
    <message>
        <source>シフトソレノイド D 性能またはオフ固着</source>
        <translation>Shift solenoid &quot;D&quot; performance or stuck off</translation>
    </message>
    <message>
        <source>シフトソレノイド D オン固着</source>
        <translation>Shift solenoid &quot;D&quot; stuck on</translation>
    </message>
    <message>
        <source>シフトソレノイド D 電気系</source>
        <translation>Shift solenoid &quot;D&quot; electrical</translation>
    </message>
    <message>
        <source>シフトソレノイド D 間欠</source>
        <translation>Shift solenoid &quot;D&quot; intermittent</translation>
    </message>
    <message>
        <source>シフトソレノイド E</source>
        <translation>Shift solenoid &quot;E&quot;</translation>
    </message>
    <message>
        <source>シフトソレノイド E 性能またはオフ固着</source>
        <translation>Shift solenoid &quot;E&quot; performance or stuck off</translation>
    </message>
    <message>
        <source>シフトソレノイド E オン固着</source>
        <translation>Shift solenoid &quot;E&quot; stuck on</translation>
    </message>
    <message>
        <source>シフトソレノイド E 電気系</source>
        <translation>Shift solenoid &quot;E&quot; electrical</translation>
    </message>
    <message>
        <source>シフトソレノイド E 間欠</source>
        <translation>Shift solenoid &quot;E&quot; intermittent</translation>
    </message>
    <message>
        <source>圧力制御ソレノイド B</source>
        <translation>Pressure control solenoid &quot;B&quot;</translation>
    </message>
    <message>
        <source>圧力制御ソレノイド B 性能またはオフ固着</source>
        <translation>Pressure control solenoid &quot;B&quot; performance or stuck off</translation>
    </message>
    <message>
        <source>圧力制御ソレノイド B オン固着</source>
        <translation>Pressure control solenoid &quot;B&quot; stuck on</translation>
    </message>
    <message>
        <source>圧力制御ソレノイド B 電気系</source>
        <translation>Pressure control solenoid &quot;B&quot; electrical</translation>
    </message>
    <message>
        <source>圧力制御ソレノイド B 間欠</source>
        <translation>Pressure control solenoid &quot;B&quot; intermittent</translation>
    </message>
    <message>
        <source>変速エラー</source>
        <translation>Shift error</translation>
    </message>
    <message>
        <source>1-2 変速</source>
        <translation>1-2 shift</translation>
    </message>
    <message>
        <source>2-3 変速</source>
        <translation>2-3 shift</translation>
    </message>
    <message>
        <source>3-4 変速</source>
        <translation>3-4 shift</translation>
    </message>
    <message>
        <source>4-5 変速</source>
        <translation>4-5 shift</translation>
    </message>
    <message>
        <source>変速/タイミングソレノイド</source>
        <translation>Shift/timing solenoid</translation>
    </message>
    <message>
        <source>変速/タイミングソレノイド 範囲/性能</source>
        <translation>Shift/timing solenoid range/performance</translation>
    </message>
    <message>
        <source>変速/タイミングソレノイド 低</source>
        <translation>Shift/timing solenoid low</translation>
    </message>
    <message>
        <source>変速/タイミングソレノイド 高</source>
        <translation>Shift/timing solenoid high</translation>
    </message>
    <message>
        <source>変速/タイミングソレノイド 間欠</source>
        <translation>Shift/timing solenoid intermittent</translation>
    </message>
    <message>
        <source>ノーマル/パフォーマンス切替スイッチ回路</source>
        <translation>Normal/performance switch circuit</translation>
    </message>
    <message>
        <source>中間軸回転センサー A 回路</source>
        <translation>Intermediate shaft speed sensor &quot;A&quot; circuit</translation>
    </message>
    <message>
        <source>中間軸回転センサー A 回路 範囲/性能</source>
        <translation>Intermediate shaft speed sensor &quot;A&quot; circuit range/performance</translation>
    </message>
    <message>
        <source>中間軸回転センサー A 回路 信号なし</source>
        <translation>Intermediate shaft speed sensor &quot;A&quot; circuit no signal</translation>
    </message>
    <message>
        <source>中間軸回転センサー A 回路 間欠</source>
        <translation>Intermediate shaft speed sensor &quot;A&quot; circuit intermittent</translation>
    </message>
    <message>
        <source>圧力制御ソレノイド C</source>
        <translation>Pressure control solenoid &quot;C&quot;</translation>
    </message>
    <message>
        <source>圧力制御ソレノイド C 性能またはオフ固着</source>
        <translation>Pressure control solenoid &quot;C&quot; performance or stuck off</translation>
    </message>
    <message>
        <source>圧力制御ソレノイド C オン固着</source>
        <translation>Pressure control solenoid &quot;C&quot; stuck on</translation>
    </message>
    <message>
        <source>圧力制御ソレノイド C 電気系</source>
        <translation>Pressure control solenoid &quot;C&quot; electrical</translation>
    </message>
    <message>
        <source>圧力制御ソレノイド C 間欠</source>
        <translation>Pressure control solenoid &quot;C&quot; intermittent</translation>
    </message>
    <message>
        <source>トランスファー制御システム (MIL 点灯要求)</source>
        <translation>Transfer case control system (MIL request)</translation>
    </message>
    <message>
        <source>後退禁止制御回路</source>
        <translation>Reverse inhibit control circuit</translation>
    </message>
    <message>
        <source>1-4 アップシフト (スキップシフト) ソレノイド制御回路</source>
        <translation>1-4 upshift (skip shift) solenoid control circuit</translation>
    </message>
    <message>
        <source>1-4 アップシフト (スキップシフト) 表示灯制御回路</source>
        <translation>1-4 upshift (skip shift) lamp control circuit</translation>
    </message>
    <message>
        <source>クラッチ位置センサー回路</source>
        <translation>Clutch position sensor circuit</translation>
    </message>
    <message>
        <source>クラッチ位置センサー回路 範囲/性能</source>
        <translation>Clutch position sensor circuit range/performance</translation>
    </message>
    <message>
        <source>クラッチ位置センサー回路 低</source>
        <translation>Clutch position sensor circuit low</translation>
    </message>
    <message>
        <source>クラッチ位置センサー回路 高</source>
        <translation>Clutch position sensor circuit high</translation>
    </message>
    <message>
        <source>クラッチ位置センサー回路 間欠</source>
        <translation>Clutch position sensor circuit intermittent</translation>
    </message>
    <message>
        <source>クラッチ位置制御エラー</source>
        <translation>Clutch position control error</translation>
    </message>
    <message>
        <source>クラッチ滑り過大</source>
        <translation>Excessive clutch slippage</translation>
    </message>
    <message>
        <source>後退入力回路</source>
        <translation>Reverse input circuit</translation>
    </message>
    <message>
        <source>後退出力回路</source>
        <translation>Reverse output circuit</translation>
    </message>
    <message>
        <source>シフトレンジ表示回路</source>
        <translation>Transmission range display circuit</translation>
    </message>
    <message>
        <source>アップシフトスイッチ回路</source>
        <translation>Upshift switch circuit</translation>
    </message>
    <message>
        <source>ダウンシフトスイッチ回路</source>
        <translation>Downshift switch circuit</translation>
    </message>
    <message>
        <source>スターター禁止回路</source>
        <translation>Starter disable circuit</translation>
    </message>
    <message>
        <source>駆動系切離しスイッチ入力回路</source>
        <translation>Driveline disconnect switch input circuit</translation>
    </message>
    <message>
        <source>シフトレバー X-Y 位置センサー回路</source>
        <translation>Gear lever X-Y position sensor circuit</translation>
    </message>
    <message>
        <source>シフトレバー X 位置回路</source>
        <translation>Gear lever X position circuit</translation>
    </message>
    <message>
        <source>シフトレバー Y 位置回路</source>
        <translation>Gear lever Y position circuit</translation>
    </message>
    <message>
        <source>シフトレバー X 位置回路 間欠</source>
        <translation>Gear lever X position circuit intermittent</translation>
    </message>
    <message>
        <source>シフトレバー Y 位置回路 間欠</source>
        <translation>Gear lever Y position circuit intermittent</translation>
    </message>
    <message>
        <source>シフトレバー プッシュプルスイッチ (変速予告)</source>
        <translation>Gear lever push-pull switch (shift anticipate)</translation>
    </message>
    <message>
        <source>アップ/ダウンシフトスイッチ回路</source>
        <translation>Up and down shift switch circuit</translation>
    </message>
    <message>
        <source>アップ/ダウンシフトスイッチ回路 低</source>
        <translation>Up and down shift switch circuit low</translation>
    </message>
    <message>
        <source>アップ/ダウンシフトスイッチ回路 高</source>
        <translation>Up and down shift switch circuit high</translation>
    </message>
    <message>
        <source>クラッチペダルスイッチ A 回路</source>
        <translation>Clutch pedal switch &quot;A&quot; circuit</translation>
    </message>
    <message>
        <source>クラッチペダルスイッチ A 回路 低</source>
        <translation>Clutch pedal switch &quot;A&quot; circuit low</translation>
    </message>
    <message>
        <source>クラッチペダルスイッチ A 回路 高</source>
        <translation>Clutch pedal switch &quot;A&quot; circuit high</translation>
    </message>
    <message>
        <source>クラッチペダルスイッチ B 回路</source>
        <translation>Clutch pedal switch &quot;B&quot; circuit</translation>
    </message>
    <message>
        <source>クラッチペダルスイッチ B 回路 低</source>
        <translation>Clutch pedal switch &quot;B&quot; circuit low</translation>
    </message>
    <message>
        <source>クラッチペダルスイッチ B 回路 高</source>
        <translation>Clutch pedal switch &quot;B&quot; circuit high</translation>
    </message>
    <message>
        <source>4WD スイッチ回路</source>
        <translation>Four wheel drive (4WD) switch circuit</translation>
    </message>
    <message>
        <source>4WD スイッチ回路 範囲/性能</source>
        <translation>Four wheel drive (4WD) switch circuit range/performance</translation>
    </message>
    <message>
        <source>4WD スイッチ回路 低</source>
        <translation>Four wheel drive (4WD) switch circuit low</translation>
    </message>
    <message>
        <source>4WD スイッチ回路 高</source>
        <translation>Four wheel drive (4WD) switch circuit high</translation>
    </message>
    <message>
        <source>トランスミッション油圧センサー/スイッチ A 回路</source>
        <translation>Transmission fluid pressure sensor/switch &quot;A&quot; circuit</translation>
    </message>
    <message>
        <source>トランスミッション油圧センサー/スイッチ A 回路 範囲/性能</source>
        <translation>Transmission fluid pressure sensor/switch &quot;A&quot; circuit range/performance</translation>
    </message>
    <message>
        <source>トランスミッション油圧センサー/スイッチ A 回路 低</source>
        <translation>Transmission fluid pressure sensor/switch &quot;A&quot; circuit low</translation>
    </message>
    <message>
        <source>トランスミッション油圧センサー/スイッチ A 回路 高</source>
        <translation>Transmission fluid pressure sensor/switch &quot;A&quot; circuit high</translation>
    </message>
    <message>
        <source>トランスミッション油圧センサー/スイッチ A 回路 間欠</source>
        <translation>Transmission fluid pressure sensor/switch &quot;A&quot; circuit intermittent</translation>
    </message>
    <message>
        <source>トランスミッション油圧センサー/スイッチ B 回路</source>
        <translation>Transmission fluid pressure sensor/switch &quot;B&quot; circuit</translation>
    </message>
    <message>
        <source>トランスミッション油圧センサー/スイッチ B 回路 範囲/性能</source>
        <translation>Transmission fluid pressure sensor/switch &quot;B&quot; circuit range/performance</translation>
    </message>
    <message>
        <source>トランスミッション油圧センサー/スイッチ B 回路 低</source>
        <translation>Transmission fluid pressure sensor/switch &quot;B&quot; circuit low</translation>
    </message>
    <message>
        <source>トランスミッション油圧センサー/スイッチ B 回路 高</source>
        <translation>Transmission fluid pressure sensor/switch &quot;B&quot; circuit high</translation>
    </message>
    <message>
        <source>トランスミッション油圧センサー/スイッチ B 回路 間欠</source>
        <translation>Transmission fluid pressure sensor/switch &quot;B&quot; circuit intermittent</translation>
    </message>
    <message>
        <source>パーク/ニュートラルスイッチ入力回路</source>
        <translation>Park/neutral switch input circuit</translation>
    </message>
    <message>
        <source>パーク/ニュートラルスイッチ入力回路 低</source>
        <translation>Park/neutral switch input circuit low</translation>
    </message>
    <message>
        <source>パーク/ニュートラルスイッチ入力回路 高</source>
        <translation>Park/neutral switch input circuit high</translation>
    </message>
    <message>
        <source>クラッチアクチュエーター回路/断線</source>
        <translation>Clutch actuator circuit/open</translation>
    </message>
    <message>
        <source>クラッチアクチュエーター回路 範囲/性能</source>
        <translation>Clutch actuator circuit range/performance</translation>
    </message>
    <message>
        <source>クラッチアクチュエーター回路 低</source>
        <translation>Clutch actuator circuit low</translation>
    </message>
    <message>
        <source>クラッチアクチュエーター回路 高</source>
        <translation>Clutch actuator circuit high</translation>
    </message>
    <message>
        <source>圧力制御ソレノイド A 制御回路/断線</source>
        <translation>Pressure control solenoid &quot;A&quot; control circuit/open</translation>
    </message>
    <message>
        <source>圧力制御ソレノイド A 制御回路 範囲/性能</source>
        <translation>Pressure control solenoid &quot;A&quot; control circuit range/performance</translation>
    </message>
    <message>
        <source>圧力制御ソレノイド A 制御回路 低</source>
        <translation>Pressure control solenoid &quot;A&quot; control circuit low</translation>
    </message>
    <message>
        <source>圧力制御ソレノイド A 制御回路 高</source>
        <translation>Pressure control solenoid &quot;A&quot; control circuit high</translation>
    </message>
    <message>
        <source>圧力制御ソレノイド B 制御回路/断線</source>
        <translation>Pressure control solenoid &quot;B&quot; control circuit/open</translation>
    </message>
    <message>
        <source>圧力制御ソレノイド B 制御回路 範囲/性能</source>
        <translation>Pressure control solenoid &quot;B&quot; control circuit range/performance</translation>
    </message>
    <message>
        <source>圧力制御ソレノイド B 制御回路 低</source>
        <translation>Pressure control solenoid &quot;B&quot; control circuit low</translation>
    </message>
    <message>
        <source>圧力制御ソレノイド B 制御回路 高</source>
        <translation>Pressure control solenoid &quot;B&quot; control circuit high</translation>
    </message>
    <message>
        <source>圧力制御ソレノイド C 制御回路/断線</source>
        <translation>Pressure control solenoid &quot;C&quot; control circuit/open</translation>
    </message>
    <message>
        <source>圧力制御ソレノイド C 制御回路 範囲/性能</source>
        <translation>Pressure control solenoid &quot;C&quot; control circuit range/performance</translation>
    </message>
    <message>
        <source>圧力制御ソレノイド C 制御回路 低</source>
        <translation>Pressure control solenoid &quot;C&quot; control circuit low</translation>
    </message>
    <message>
        <source>圧力制御ソレノイド C 制御回路 高</source>
        <translation>Pressure control solenoid &quot;C&quot; control circuit high</translation>
    </message>
    <message>
        <source>触媒後燃料補正システム リーン過多 (バンク1)</source>
        <translation>Post catalyst fuel trim system too lean (bank 1)</translation>
    </message>
    <message>
        <source>触媒後燃料補正システム リッチ過多 (バンク1)</source>
        <translation>Post catalyst fuel trim system too rich (bank 1)</translation>
    </message>
    <message>
        <source>触媒後燃料補正システム リーン過多 (バンク2)</source>
        <translation>Post catalyst fuel trim system too lean (bank 2)</translation>
    </message>
    <message>
        <source>触媒後燃料補正システム リッチ過多 (バンク2)</source>
        <translation>Post catalyst fuel trim system too rich (bank 2)</translation>
    </message>
    <message>
        <source>スロットルアクチュエーター制御モーター回路 範囲/性能</source>
        <translation>Throttle actuator control motor circuit range/performance</translation>
    </message>
    <message>
        <source>スロットルアクチュエーター制御システム 開固着</source>
        <translation>Throttle actuator control system - stuck open</translation>
    </message>
    <message>
        <source>スロットルアクチュエーター制御システム 閉固着</source>
        <translation>Throttle actuator control system - stuck closed</translation>
    </message>
    <message>
        <source>スロットルアクチュエーター制御モーター電流 範囲/性能</source>
        <translation>Throttle actuator control motor current range/performance</translation>
    </message>
    <message>
        <source>スロットルアクチュエーター制御 スロットルボディ 範囲/性能</source>
        <translation>Throttle actuator control throttle body range/performance</translation>
    </message>
    <message>
        <source>スロットル/ペダル位置センサー/スイッチ D 回路 低入力</source>
        <translation>Throttle/pedal position sensor/switch &quot;D&quot; circuit low input</translation>
    </message>
    <message>
        <source>スロットル/ペダル位置センサー/スイッチ D 回路 高入力</source>
        <translation>Throttle/pedal position sensor/switch &quot;D&quot; circuit high input</translation>
    </message>
    <message>
        <source>スロットル/ペダル位置センサー/スイッチ E 回路 低入力</source>
        <translation>Throttle/pedal position sensor/switch &quot;E&quot; circuit low input</translation>
    </message>
    <message>
        <source>スロットル/ペダル位置センサー/スイッチ E 回路 高入力</source>
        <translation>Throttle/pedal position sensor/switch &quot;E&quot; circuit high input</translation>
    </message>
    <message>
        <source>スロットル/ペダル位置センサー/スイッチ A/B 電圧相関</source>
        <translation>Throttle/pedal position sensor/switch &quot;A&quot;/&quot;B&quot; voltage correlation</translation>
    </message>
    <message>
        <source>スロットル/ペダル位置センサー/スイッチ D/E 電圧相関</source>
        <translation>Throttle/pedal position sensor/switch &quot;D&quot;/&quot;E&quot; voltage correlation</translation>
    </message>
    <message>
        <source>冷却システム性能</source>
        <translation>Cooling system performance</translation>
    </message>
    <message>
        <source>アイドル時 リーン過多 (バンク1)</source>
        <translation>System too lean at idle (bank 1)</translation>
    </message>
    <message>
        <source>アイドル時 リッチ過多 (バンク1)</source>
        <translation>System too rich at idle (bank 1)</translation>
    </message>
    <message>
        <source>アイドル時 リーン過多 (バンク2)</source>
        <translation>System too lean at idle (bank 2)</translation>
    </message>
    <message>
        <source>アイドル時 リッチ過多 (バンク2)</source>
        <translation>System too rich at idle (bank 2)</translation>
    </message>
    <message>
        <source>O2 センサー信号 リーン固着 (バンク1 センサー1)</source>
        <translation>O2 sensor signal stuck lean (bank 1 sensor 1)</translation>
    </message>
    <message>
        <source>O2 センサー信号 リッチ固着 (バンク1 センサー1)</source>
        <translation>O2 sensor signal stuck rich (bank 1 sensor 1)</translation>
    </message>
    <message>
        <source>O2 センサー信号 リーン固着 (バンク2 センサー1)</source>
        <translation>O2 sensor signal stuck lean (bank 2 sensor 1)</translation>
    </message>
    <message>
        <source>O2 センサー信号 リッチ固着 (バンク2 センサー1)</source>
        <translation>O2 sensor signal stuck rich (bank 2 sensor 1)</translation>
    </message>
    <message>
        <source>O2 センサー信号 リーン固着 (バンク1 センサー2)</source>
        <translation>O2 sensor signal stuck lean (bank 1 sensor 2)</translation>
    </message>
    <message>
        <source>O2 センサー信号 リッチ固着 (バンク1 センサー2)</source>
        <translation>O2 sensor signal stuck rich (bank 1 sensor 2)</translation>
    </message>
    <message>
        <source>O2 センサー信号 リーン固着 (バンク2 センサー2)</source>
        <translation>O2 sensor signal stuck lean (bank 2 sensor 2)</translation>
    </message>
    <message>
        <source>O2 センサー信号 リッチ固着 (バンク2 センサー2)</source>
        <translation>O2 sensor signal stuck rich (bank 2 sensor 2)</translation>
    </message>
    <message>
        <source>吸気系の漏れ</source>
        <translation>Intake air system leak</translation>
    </message>
    <message>
        <source>O2 センサー回路 範囲/性能 (バンク1 センサー1)</source>
        <translation>O2 sensor circuit range/performance (bank 1 sensor 1)</translation>
    </message>
    <message>
        <source>O2 センサー回路 範囲/性能 (バンク2 センサー1)</source>
        <translation>O2 sensor circuit range/performance (bank 2 sensor 1)</translation>
    </message>
    <message>
        <source>高速 CAN 通信バス</source>
        <translation>High speed CAN communication bus</translation>
    </message>
    <message>
        <source>高速 CAN 通信バス (性能)</source>
        <translation>High speed CAN communication bus (performance)</translation>
    </message>
    <message>
        <source>高速 CAN 通信バス (+) 断線</source>
        <translation>High speed CAN communication bus (+) open</translation>
    </message>
    <message>
        <source>高速 CAN 通信バス (+) 低</source>
        <translation>High speed CAN communication bus (+) low</translation>
    </message>
    <message>
        <source>高速 CAN 通信バス (+) 高</source>
        <translation>High speed CAN communication bus (+) high</translation>
    </message>
    <message>
        <source>高速 CAN 通信バス (-) 断線</source>
        <translation>High speed CAN communication bus (-) open</translation>
    </message>
    <message>
        <source>高速 CAN 通信バス (-) 低</source>
        <translation>High speed CAN communication bus (-) low</translation>
    </message>
    <message>
        <source>高速 CAN 通信バス (-) 高</source>
        <translation>High speed CAN communication bus (-) high</translation>
    </message>
    <message>
        <source>高速 CAN 通信バス (-) と (+) の短絡</source>
        <translation>High speed CAN communication bus (-) shorted to bus (+)</translation>
    </message>
    <message>
        <source>中速 CAN 通信バス</source>
        <translation>Medium speed CAN communication bus</translation>
    </message>
    <message>
        <source>制御モジュール通信バス A オフ</source>
        <translation>Control module communication bus &quot;A&quot; off</translation>
    </message>
    <message>
        <source>制御モジュール通信バス B オフ</source>
        <translation>Control module communication bus &quot;B&quot; off</translation>
    </message>
    <message>
        <source>トランスファー制御モジュールとの通信途絶</source>
        <translation>Lost communication with transfer case control module</translation>
    </message>
    <message>
        <source>クルーズコントロールモジュールとの通信途絶</source>
        <translation>Lost communication with cruise control module</translation>
    </message>
    <message>
        <source>インジェクター制御モジュールとの通信途絶</source>
        <translation>Lost communication with fuel injector control module</translation>
    </message>
    <message>
        <source>グロープラグ制御モジュールとの通信途絶</source>
        <translation>Lost communication with glow plug control module</translation>
    </message>
    <message>
        <source>スロットルアクチュエーター制御モジュールとの通信途絶</source>
        <translation>Lost communication with throttle actuator control module</translation>
    </message>
    <message>
        <source>代替燃料制御モジュールとの通信途絶</source>
        <translation>Lost communication with alternative fuel control module</translation>
    </message>
    <message>
        <source>燃料ポンプ制御モジュールとの通信途絶</source>
        <translation>Lost communication with fuel pump control module</translation>
    </message>
    <message>
        <source>排出ガス重要制御情報との通信途絶</source>
        <translation>Lost communication with emissions critical control information</translation>
    </message>
    <message>
        <source>4WD クラッチ制御モジュールとの通信途絶</source>
        <translation>Lost communication with four-wheel drive clutch control module</translation>
    </message>
    <message>
        <source>ABS 制御モジュールとの通信途絶</source>
        <translation>Lost communication with anti-lock brake system (ABS) control module</translation>
    </message>
    <message>
        <source>車両挙動制御モジュールとの通信途絶</source>
        <translation>Lost communication with vehicle dynamics control module</translation>
    </message>
    <message>
        <source>ヨーレートセンサーモジュールとの通信途絶</source>
        <translation>Lost communication with yaw rate sensor module</translation>
    </message>
    <message>
        <source>横加速度センサーモジュールとの通信途絶</source>
        <translation>Lost communication with lateral acceleration sensor module</translation>
    </message>
    <message>
        <source>舵角センサーモジュールとの通信途絶</source>
        <translation>Lost communication with steering angle sensor module</translation>
    </message>
    <message>
        <source>タイヤ空気圧監視モジュールとの通信途絶</source>
        <translation>Lost communication with tire pressure monitor module</translation>
    </message>
    <message>
        <source>パーキングブレーキ制御モジュールとの通信途絶</source>
        <translation>Lost communication with park brake control module</translation>
    </message>
    <message>
        <source>ブレーキシステム制御モジュールとの通信途絶</source>
        <translation>Lost communication with brake system control module</translation>
    </message>
    <message>
        <source>パワーステアリング制御モジュールとの通信途絶</source>
        <translation>Lost communication with power steering control module</translation>
    </message>
    <message>
        <source>ボデー制御モジュールとの通信途絶</source>
        <translation>Lost communication with body control module</translation>
    </message>
    <message>
        <source>乗員保護制御モジュールとの通信途絶</source>
        <translation>Lost communication with restraints control module</translation>
    </message>
    <message>
        <source>メーター (IPC) 制御モジュールとの通信途絶</source>
        <translation>Lost communication with instrument panel cluster (IPC) control module</translation>
    </message>
    <message>
        <source>空調制御モジュールとの通信途絶</source>
        <translation>Lost communication with HVAC control module</translation>
    </message>
    <message>
        <source>イモビライザー制御モジュールとの通信途絶</source>
        <translation>Lost communication with vehicle immobilizer control module</translation>
    </message>
    <message>
        <source>ラジオとの通信途絶</source>
        <translation>Lost communication with radio</translation>
    </message>
    <message>
        <source>制御モジュール内部 ソフトウェア不適合</source>
        <translation>Internal control module software incompatibility</translation>
    </message>
    <message>
        <source>ABS 制御モジュールから不正なデータを受信</source>
        <translation>Invalid data received from anti-lock brake system (ABS) control module</translation>
    </message>
    <message>
        <source>車両挙動制御モジュールから不正なデータを受信</source>
        <translation>Invalid data received from vehicle dynamics control module</translation>
    </message>
    <message>
        <source>ボデー制御モジュールから不正なデータを受信</source>
        <translation>Invalid data received from body control module</translation>
    </message>
    <message>
        <source>メーター制御モジュールから不正なデータを受信</source>
        <translation>Invalid data received from instrument panel cluster control module</translation>
    </message>
    <message>
        <source>ECM/PCM A との通信途絶</source>
        <translation>Lost communication with ECM/PCM &quot;A&quot;</translation>
    </message>
    <message>
        <source>TCM との通信途絶</source>
        <translation>Lost communication with TCM</translation>
    </message>
    <message>
        <source>シフト制御モジュール A との通信途絶</source>
        <translation>Lost communication with gear shift control module &quot;A&quot;</translation>
    </message>
    <message>
        <source>駆動モーター制御モジュール A との通信途絶</source>
        <translation>Lost communication with drive motor control module &quot;A&quot;</translation>
    </message>
    <message>
        <source>バッテリーエネルギー制御モジュール A との通信途絶</source>
        <translation>Lost communication with battery energy control module &quot;A&quot;</translation>
    </message>
    <message>
        <source>バッテリーエネルギー制御モジュール B との通信途絶</source>
        <translation>Lost communication with battery energy control module &quot;B&quot;</translation>
    </message>
    <message>
        <source>ECM/PCM B との通信途絶</source>
        <translation>Lost communication with ECM/PCM &quot;B&quot;</translation>
    </message>
    <message>
        <source>ECM/PCM A から不正なデータを受信</source>
        <translation>Invalid data received from ECM/PCM &quot;A&quot;</translation>
    </message>
    <message>
        <source>TCM から不正なデータを受信</source>
        <translation>Invalid data received from TCM</translation>
    </message>
</context>
<context>
    <name>LinkMessages</name>
    <message>
        <source>ＥＣＵから応答がありません。カプラーの接続とイグニッションを確認してください</source>
        <translation>The ECU does not answer. Check the coupler and the ignition; KORVEL keeps asking (F2 stops)</translation>
    </message>
    <message>
        <source>アダプターから応答がありません。ケーブルとアダプターの電源を確認してください</source>
        <translation>The adapter does not answer. Check its cable and power; KORVEL keeps asking (F2 stops)</translation>
    </message>
    <message>
        <source>アダプターとの接続が切れました（%1）。接続を確認してからＦ１を押してください</source>
        <translation>Lost the adapter (%1). Check its cable and power, then press F1 to connect again</translation>
    </message>
    <message>
        <source>アダプターから終了の応答がありませんでした。ケーブルとアダプターの電源を確認してください</source>
        <translation>The adapter did not confirm the end. Check its cable and power before the next START (F1)</translation>
    </message>
    <message>
        <source>通信線にノイズがあり、受信したデータを破棄しています。ケーブルとカプラーの接続を確認してください</source>
        <translation>Noise on the line: data is being dropped. Check the cable and the coupler; KORVEL keeps asking (F2 stops)</translation>
    </message>
    <message>
        <source>開始</source>
        <translation>start</translation>
    </message>
    <message>
        <source>終了</source>
        <translation>end</translation>
    </message>
    <message>
        <source>アダプターの応答が正しくありません（%1コマンドへの応答が%2バイト）。アダプターを確認してください</source>
        <translation>The adapter gave %2 bytes to the %1 command. Check that it is the 9600-baud adapter; F2 stops, F1 starts again</translation>
    </message>
    <message>
        <source>%1（%2）</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>ＥＣＵが要求を拒否しました: %1</source>
        <translation>The ECU refused: %1; the rest goes on</translation>
    </message>
    <message>
        <source>通信ポートが用意されていません。ポート番号の設定を確認してください</source>
        <translation>No serial port is set up. Set one with F4 (A/D SETUP) on the title screen, or start with --port</translation>
    </message>
    <message>
        <source>否定応答 %1h</source>
        <translation>negative response %1h</translation>
    </message>
    <message>
        <source>アダプターの種類を確認しています</source>
        <translation>Finding out which adapter is connected</translation>
    </message>
    <message>
        <source>%1 に接続しました。車両との通信方式を確認しています</source>
        <translation>Connected to %1. Finding the car&apos;s bus</translation>
    </message>
    <message>
        <source>%1 が車両と通信できません（%2）。イグニッションとカプラーの接続を確認してください</source>
        <translation>%1 cannot reach the car (%2). Check the ignition and the coupler; F2 stops</translation>
    </message>
    <message>
        <source>%1 が見つけた車両の通信方式（プロトコル %2）には対応していません</source>
        <translation>The car&apos;s bus that %1 found (protocol %2) is not supported. Use the 9600-baud adapter; F2 stops</translation>
    </message>
    <message>
        <source>ＥＣＵから応答がありません（NO DATA: %1）。カプラーの接続とイグニッションを確認してください</source>
        <translation>No answer from the ECU (NO DATA: %1). Check the coupler and ignition; F2 stops</translation>
    </message>
    <message>
        <source>%1 が通信エラーを報告しています（%2）。ケーブルとカプラーの接続を確認してください</source>
        <translation>%1 reports a bus error (%2). Check the cable and the coupler; KORVEL keeps asking (F2 stops)</translation>
    </message>
    <message>
        <source>%1 が要求を受け付けませんでした（? : %2）</source>
        <translation>%1 did not take the request (? : %2)</translation>
    </message>
    <message>
        <source>%1 が再起動しました（%2）。電源とカプラーの接続を確認してください</source>
        <translation>%1 restarted (%2). Check its power and the coupler; KORVEL sets it up again (F2 stops)</translation>
    </message>
    <message>
        <source>%1 にはアナログ入力がありません（ＣＨ－１～４は表示・記録しません）</source>
        <translation>%1 has no analog inputs (CH-1 to CH-4 are not shown or recorded)</translation>
    </message>
    <message>
        <source>対応PID</source>
        <translation>supported PIDs</translation>
    </message>
    <message>
        <source>ダイアグ状態</source>
        <translation>monitor status</translation>
    </message>
    <message>
        <source>ｴﾝｼﾞﾝ負荷値</source>
        <translation>engine load</translation>
    </message>
    <message>
        <source>ｴﾝｼﾞﾝ水温</source>
        <translation>coolant temp.</translation>
    </message>
    <message>
        <source>燃料圧力</source>
        <translation>fuel pressure</translation>
    </message>
    <message>
        <source>ｲﾝﾃｰｸ圧力</source>
        <translation>intake pressure</translation>
    </message>
    <message>
        <source>ｴﾝｼﾞﾝ回転数</source>
        <translation>engine speed</translation>
    </message>
    <message>
        <source>車速</source>
        <translation>vehicle speed</translation>
    </message>
    <message>
        <source>点火時期</source>
        <translation>ignition timing</translation>
    </message>
    <message>
        <source>吸入空気温度</source>
        <translation>intake air temp.</translation>
    </message>
    <message>
        <source>ｴｱﾌﾛｰ率</source>
        <translation>air flow rate</translation>
    </message>
    <message>
        <source>ｽﾛｯﾄﾙ位置</source>
        <translation>throttle position</translation>
    </message>
    <message>
        <source>Ｏ2 ｾﾝｻｰ</source>
        <translation>O2 sensor</translation>
    </message>
    <message>
        <source>ｱｸｾﾙ・ｽﾛｯﾄﾙｾﾝｻ</source>
        <translation>accelerator and throttle sensors</translation>
    </message>
    <message>
        <source>電子ｽﾛｯﾄﾙ</source>
        <translation>electronic throttle</translation>
    </message>
    <message>
        <source>ATF温度</source>
        <translation>A/T fluid temp.</translation>
    </message>
    <message>
        <source>ｸﾙｰｽﾞ車速</source>
        <translation>cruise speed</translation>
    </message>
    <message>
        <source>ｸﾙｰｽﾞ制御</source>
        <translation>cruise control</translation>
    </message>
    <message>
        <source>ｲﾝｼﾞｪｸﾀｰ</source>
        <translation>injection time</translation>
    </message>
    <message>
        <source>ISCｽﾃｯﾌﾟ数</source>
        <translation>ISC steps</translation>
    </message>
    <message>
        <source>ISCﾃﾞｭｰﾃｨｰ比</source>
        <translation>ISC duty</translation>
    </message>
    <message>
        <source>ｽｲｯﾁ信号</source>
        <translation>switch signals</translation>
    </message>
    <message>
        <source>ﾁｪｯｸﾓｰﾄﾞ制御</source>
        <translation>check mode</translation>
    </message>
    <message>
        <source>VSV制御</source>
        <translation>VSV control</translation>
    </message>
    <message>
        <source>入力軸回転数</source>
        <translation>input shaft speed</translation>
    </message>
    <message>
        <source>ECT信号</source>
        <translation>ECT signals</translation>
    </message>
    <message>
        <source>ECT車速</source>
        <translation>ECT vehicle speed</translation>
    </message>
    <message>
        <source>ECT回転数</source>
        <translation>ECT shaft speeds</translation>
    </message>
    <message>
        <source>故障コードの読み出し</source>
        <translation>reading the trouble codes</translation>
    </message>
    <message>
        <source>故障コードの消去</source>
        <translation>clearing the trouble codes</translation>
    </message>
    <message>
        <source>アダプターのコマンド</source>
        <translation>adapter command</translation>
    </message>
    <message>
        <source>サービス %1h</source>
        <translation>service %1h</translation>
    </message>
    <message>
        <source>%1 の処理が外から中断されています（STOPPED）。このポートを使うほかのプログラムを終了してください</source>
        <translation>%1 is interrupted by characters from elsewhere (STOPPED). Close other programs using this port</translation>
    </message>
    <message>
        <source>%1 の送信バッファーがあふれました（BUFFER FULL）。パソコンとの通信が遅すぎます。ケーブルを直接つないでください</source>
        <translation>%1 cannot send its answers fast enough (BUFFER FULL). Connect it directly, not via a hub</translation>
    </message>
    <message>
        <source>%1 の呼びかけに答えるＥＣＵがありません（%2）。イグニッションＯＮとカプラーの接続を確認してください</source>
        <translation>No ECU answers %1 (%2). Turn the ignition ON and check the coupler</translation>
    </message>
    <message>
        <source>%1 から意味のない長いデータが届いたため破棄しました。ケーブルと接続先を確認してください</source>
        <translation>%1 sent long meaningless data, which was dropped. Check the cable and what the port is connected to</translation>
    </message>
    <message>
        <source>%1 ほか%2件</source>
        <translation>%1 and %2 more</translation>
    </message>
    <message>
        <source>電源投入時の %1 bps に戻っていました</source>
        <translation>back at its power-up speed, %1 baud</translation>
    </message>
    <message>
        <source>設定が初期状態に戻っていました</source>
        <translation>its settings were back at their defaults</translation>
    </message>
</context>
<context>
    <name>LiveDataRecording</name>
    <message>
        <source>時間 (s)</source>
        <translation>time (s)</translation>
    </message>
</context>
<context>
    <name>LiveDataScreen</name>
    <message>
        <source>ライブデータ（エンジン ＥＣＵ）</source>
        <translation>Live data (engine ECU)</translation>
    </message>
    <message>
        <source>記録ファイルを作成できません: %1（%2）</source>
        <translation>Cannot create the recording %1 (%2). Press F3 to try again</translation>
    </message>
    <message>
        <source>記録を書き込めません: %1（%2）</source>
        <translation>Cannot write the recording %1 (%2): it stopped. Press F3 to start another</translation>
    </message>
    <message>
        <source>記録しました: %1（%2 行）</source>
        <translation>Recorded: %1 (%2 rows)</translation>
    </message>
    <message>
        <source>応答なし</source>
        <translation>no answer</translation>
    </message>
    <message>
        <source>ＥＣＵが対応する PID を返しません</source>
        <translation>The ECU reports no supported PID</translation>
    </message>
    <message>
        <source>記録中: %1（%2 行）</source>
        <translation>Recording: %1 (%2 rows)</translation>
    </message>
</context>
<context>
    <name>LogFile</name>
    <message>
        <source>ディスクに空きがありません</source>
        <translation>disk full</translation>
    </message>
    <message>
        <source>書き込みが許可されていません</source>
        <translation>writing not permitted</translation>
    </message>
    <message>
        <source>書き込みできないディスクです</source>
        <translation>read-only disk</translation>
    </message>
    <message>
        <source>フォルダがありません</source>
        <translation>folder missing</translation>
    </message>
    <message>
        <source>ディスクの読み書きエラー</source>
        <translation>disk read/write error</translation>
    </message>
    <message>
        <source>ファイルが開いていません</source>
        <translation>file not open</translation>
    </message>
    <message>
        <source>レコード番号が正しくありません</source>
        <translation>wrong record number</translation>
    </message>
    <message>
        <source>ファイルが削除または移動されました</source>
        <translation>file deleted or moved</translation>
    </message>
    <message>
        <source>原因不明</source>
        <translation>cause unknown</translation>
    </message>
    <message>
        <source>読み込みが許可されていません</source>
        <translation>reading not permitted</translation>
    </message>
    <message>
        <source>ファイルではなくフォルダです</source>
        <translation>a folder, not a file</translation>
    </message>
    <message>
        <source>ファイルサイズの上限に達しました</source>
        <translation>the file-size limit was reached</translation>
    </message>
</context>
<context>
    <name>LoggingScreen</name>
    <message>
        <source>ログを書き込めないため記録を止めました（%1）</source>
        <translation>Recording stopped: the log cannot be written (%1). Choose another box and press Enter</translation>
    </message>
    <message>
        <source>ログを最後まで保存できませんでした（%1）</source>
        <translation>The end of the log could not be saved (%1); the passes before it are kept. Check the disk</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>KORVEL ｻﾝﾌﾟﾙ</source>
        <translation>KORVEL</translation>
    </message>
    <message>
        <source> ［%1］</source>
        <translation> [%1]</translation>
    </message>
</context>
<context>
    <name>MonitorScreen</name>
    <message>
        <source>この車のＥＣＵはこの画面の項目に対応していません（対応ＰＩＤなし）。「 Ｆ ２ 」キーで停止してください</source>
        <translation>The car&apos;s ECU supports none of this screen&apos;s items (no supported PID). Press F2 to stop</translation>
    </message>
</context>
<context>
    <name>MonitorTables</name>
    <message>
        <source>RPM</source>
        <translation>RPM</translation>
    </message>
    <message>
        <source>点火時期</source>
        <translation>Ignition timing</translation>
    </message>
    <message>
        <source>ｴﾝｼﾞﾝ水温</source>
        <translation>Coolant temp.</translation>
    </message>
    <message>
        <source>ｽﾛｯﾄﾙ位置</source>
        <translation>Throttle</translation>
    </message>
    <message>
        <source>ｴｱﾌﾛｰ率</source>
        <translation>Air flow rate</translation>
    </message>
    <message>
        <source>SPEED</source>
        <translation>SPEED</translation>
    </message>
    <message>
        <source>STA ｽｲｯﾁ信号</source>
        <translation>STA switch</translation>
    </message>
    <message>
        <source>IDL ｽｲｯﾁ信号</source>
        <translation>IDL switch</translation>
    </message>
    <message>
        <source>A/C ｽｲｯﾁ信号</source>
        <translation>A/C switch</translation>
    </message>
    <message>
        <source>NSW ｽｲｯﾁ信号</source>
        <translation>NSW switch</translation>
    </message>
    <message>
        <source>電気負荷信号</source>
        <translation>Electrical load</translation>
    </message>
    <message>
        <source>STP ｽｲｯﾁ信号</source>
        <translation>STP switch</translation>
    </message>
    <message>
        <source>PS ｽｲｯﾁ信号</source>
        <translation>PS switch</translation>
    </message>
    <message>
        <source>FCI ｽｲｯﾁ信号</source>
        <translation>FCI switch</translation>
    </message>
    <message>
        <source>FCT ｽｲｯﾁ信号</source>
        <translation>FCT switch</translation>
    </message>
    <message>
        <source>PS信号入力</source>
        <translation>PS signal in</translation>
    </message>
    <message>
        <source>SPD&#x3000;ﾁｪｯｸﾓｰﾄﾞ制御</source>
        <translation>SPD check mode</translation>
    </message>
    <message>
        <source>NSW&#x3000;ﾁｪｯｸﾓｰﾄﾞ制御</source>
        <translation>NSW check mode</translation>
    </message>
    <message>
        <source>AS&#x3000;ﾁｪｯｸﾓｰﾄﾞ制御</source>
        <translation>AS check mode</translation>
    </message>
    <message>
        <source>失火&#x3000;ﾁｪｯｸﾓｰﾄﾞ制御</source>
        <translation>Misfire check mode</translation>
    </message>
    <message>
        <source>OXS2&#x3000;ﾁｪｯｸﾓｰﾄﾞ制御</source>
        <translation>OXS2 check mode</translation>
    </message>
    <message>
        <source>OXS1&#x3000;ﾁｪｯｸﾓｰﾄﾞ制御</source>
        <translation>OXS1 check mode</translation>
    </message>
    <message>
        <source>SCV VSV制御</source>
        <translation>SCV VSV</translation>
    </message>
    <message>
        <source>2次空気VSV制御</source>
        <translation>Secondary air VSV</translation>
    </message>
    <message>
        <source>ﾌｭｰｴﾙﾎﾟﾝﾌﾟ ﾘﾚｰ制御</source>
        <translation>Fuel pump relay</translation>
    </message>
    <message>
        <source>吸気VSV制御</source>
        <translation>Intake VSV</translation>
    </message>
    <message>
        <source>EGRVSVorEGR軽負荷許可</source>
        <translation>EGR VSV / EGR light load</translation>
    </message>
    <message>
        <source>燃圧ｱｯﾌﾟVSV制御</source>
        <translation>Fuel pressure up VSV</translation>
    </message>
    <message>
        <source>可変吸気VSV制御</source>
        <translation>Variable intake VSV</translation>
    </message>
    <message>
        <source>ｴｱｺﾝ ｶｯﾄ制御</source>
        <translation>A/C cut</translation>
    </message>
    <message>
        <source>吸気VSV2制御</source>
        <translation>Intake VSV 2</translation>
    </message>
    <message>
        <source>VVT2制御</source>
        <translation>VVT 2 control</translation>
    </message>
    <message>
        <source>3方VSV制御</source>
        <translation>3-way VSV</translation>
    </message>
    <message>
        <source>パージVSV制御</source>
        <translation>Purge VSV</translation>
    </message>
    <message>
        <source>ｴｱｺﾝ ﾏｸﾞﾈｯﾄｸﾗｯﾁ ﾘﾚｰ</source>
        <translation>A/C magnetic clutch relay</translation>
    </message>
    <message>
        <source>ﾊﾟｰｼﾞｶｯﾄVSV制御</source>
        <translation>Purge cut VSV</translation>
    </message>
    <message>
        <source>ｻｰｷｯﾄ ﾘﾚｰ制御</source>
        <translation>Circuit opening relay</translation>
    </message>
    <message>
        <source>ｱｲﾄﾞﾙｱｯﾌﾟVSV制御</source>
        <translation>Idle-up VSV</translation>
    </message>
    <message>
        <source>排気ﾊﾞｲﾊﾟｽ弁制御</source>
        <translation>Exhaust bypass valve</translation>
    </message>
    <message>
        <source>排気切替弁制御</source>
        <translation>Exhaust control valve</translation>
    </message>
    <message>
        <source>吸気切替弁制御</source>
        <translation>Intake control valve</translation>
    </message>
    <message>
        <source>ｴｱﾌﾞﾘｰﾄﾞ制御</source>
        <translation>Air bleed control</translation>
    </message>
    <message>
        <source>ｵｲﾙ自動給油制御</source>
        <translation>Auto oil feed</translation>
    </message>
    <message>
        <source>過給圧VSV制御</source>
        <translation>Boost pressure VSV</translation>
    </message>
    <message>
        <source>VVT制御</source>
        <translation>VVT control</translation>
    </message>
    <message>
        <source>ｽｰﾊﾟｰﾁｬｰｼﾞｬｰ制御ﾘﾚｰ</source>
        <translation>Supercharger relay</translation>
    </message>
    <message>
        <source>ｲﾝｼﾞｪｸﾀｰ</source>
        <translation>Injection time</translation>
    </message>
    <message>
        <source>ISCﾃﾞｭｰﾃｨｰ比</source>
        <translation>ISC duty</translation>
    </message>
    <message>
        <source>ISCｽﾃｯﾌﾟ数</source>
        <translation>ISC steps</translation>
    </message>
    <message>
        <source>ｴﾝｼﾞﾝ負荷値</source>
        <translation>Engine load</translation>
    </message>
    <message>
        <source>燃料圧力</source>
        <translation>Fuel pressure</translation>
    </message>
    <message>
        <source>ｲﾝﾃｰｸ圧力</source>
        <translation>Intake pressure</translation>
    </message>
    <message>
        <source>吸入空気温度</source>
        <translation>Intake air temp.</translation>
    </message>
    <message>
        <source>Ｏ2 ｾﾝｻｰ( 1 )</source>
        <translation>O2 sensor (1)</translation>
    </message>
    <message>
        <source>Ｏ2 ｾﾝｻｰ( 2 )</source>
        <translation>O2 sensor (2)</translation>
    </message>
    <message>
        <source>ｱｸｾﾙNo.1ｾﾝｻ</source>
        <translation>APP sensor 1</translation>
    </message>
    <message>
        <source>ｱｸｾﾙNo.2ｾﾝｻ</source>
        <translation>APP sensor 2</translation>
    </message>
    <message>
        <source>ｽﾛｯﾄﾙNo.2ｾﾝｻ</source>
        <translation>TP sensor 2</translation>
    </message>
    <message>
        <source>ｽﾛｯﾄﾙ要求開度</source>
        <translation>Throttle target</translation>
    </message>
    <message>
        <source>ｽﾛｯﾄﾙﾓｰﾀ(開)</source>
        <translation>Motor (open)</translation>
    </message>
    <message>
        <source>ｽﾛｯﾄﾙﾓｰﾀ(閉)</source>
        <translation>Motor (close)</translation>
    </message>
    <message>
        <source>ｽﾛｯﾄﾙｽﾃｯﾌﾟ</source>
        <translation>Throttle step</translation>
    </message>
    <message>
        <source>ｽﾛｯﾄﾙ全閉学習</source>
        <translation>TP idle learned</translation>
    </message>
    <message>
        <source>ｱｸｾﾙ全閉学習</source>
        <translation>APP idle learned</translation>
    </message>
    <message>
        <source>ｽﾛｯﾄﾙﾓｰﾀ電流</source>
        <translation>Motor current</translation>
    </message>
    <message>
        <source>ｸﾗｯﾁ電流</source>
        <translation>Clutch current</translation>
    </message>
    <message>
        <source>    ｽﾛｯﾄﾙﾓｰﾀ作動      THMO   </source>
        <translation>Throttle motor  THMO</translation>
    </message>
    <message>
        <source>   電ｽﾛ ｸﾗｯﾁ作動   CLT</source>
        <translation>ETCS clutch  CLT</translation>
    </message>
    <message>
        <source> 電ｽﾛ ｱｸﾁｭｴｰﾀ電源 POWR</source>
        <translation>Actuator power  POWR</translation>
    </message>
    <message>
        <source>    ｱｸｾﾙｾﾝｻ全閉     AIDL</source>
        <translation>APP idle  AIDL</translation>
    </message>
    <message>
        <source>    ｽﾛｯﾄﾙｾﾝｻ全閉     TIDL </source>
        <translation>Throttle idle  TIDL</translation>
    </message>
    <message>
        <source>  退避走行 ｻﾌﾞCPU  FAIL</source>
        <translation>Fail-safe sub  FAIL</translation>
    </message>
    <message>
        <source>  退避走行 ﾒｲﾝCPU  FAIM</source>
        <translation>Fail-safe main  FAIM</translation>
    </message>
    <message>
        <source> ECT-SPEED</source>
        <translation> ECT-SPEED</translation>
    </message>
    <message>
        <source>A/T油温度</source>
        <translation>A/T fluid temp.</translation>
    </message>
    <message>
        <source>ｲﾝﾌﾟｯﾄ ｼｬﾌﾄ</source>
        <translation>Input shaft</translation>
    </message>
    <message>
        <source>NC0 ｸﾗｯﾁ</source>
        <translation>NC0 clutch</translation>
    </message>
    <message>
        <source>NC2 ｸﾗｯﾁ</source>
        <translation>NC2 clutch</translation>
    </message>
    <message>
        <source>ｶｳﾝﾀ ｷﾞｱ</source>
        <translation>Counter gear</translation>
    </message>
    <message>
        <source>ST ﾀｲﾐﾝｸﾞｿﾚﾉｲﾄﾞ</source>
        <translation>ST timing solenoid</translation>
    </message>
    <message>
        <source>O/D ｶｯﾄｿﾚﾉｲﾄﾞ</source>
        <translation>O/D cut solenoid</translation>
    </message>
    <message>
        <source>ﾛｯｸｱｯﾌﾟ状態</source>
        <translation>Lock-up on</translation>
    </message>
    <message>
        <source>ｸﾙｰｽﾞｺﾝﾄﾛｰﾙ O/Dｶｯﾄ</source>
        <translation>Cruise O/D cut</translation>
    </message>
    <message>
        <source>K/D ｷｯｸﾀﾞｳﾝ中</source>
        <translation>K/D kick-down</translation>
    </message>
    <message>
        <source>O/D ｽｲｯﾁ OFF</source>
        <translation>O/D switch OFF</translation>
    </message>
    <message>
        <source>PWR 電ｽﾛPWRﾓｰﾄﾞ</source>
        <translation>PWR power mode</translation>
    </message>
    <message>
        <source>ｼﾌﾄﾎﾟｼﾞｼｮﾝ - R</source>
        <translation>Shift position R</translation>
    </message>
    <message>
        <source>ｼﾌﾄﾎﾟｼﾞｼｮﾝ - 2</source>
        <translation>Shift position 2</translation>
    </message>
    <message>
        <source>ｼﾌﾄﾎﾟｼﾞｼｮﾝ - L</source>
        <translation>Shift position L</translation>
    </message>
    <message>
        <source>ｼﾌﾄﾎﾟｼﾞｼｮﾝ - Snow</source>
        <translation>Shift position Snow</translation>
    </message>
    <message>
        <source>ｼﾌﾄﾎﾟｼﾞｼｮﾝ - D( 5 )</source>
        <translation>Shift position D(5)</translation>
    </message>
    <message>
        <source>ｼﾌﾄﾎﾟｼﾞｼｮﾝ - D( 4 )</source>
        <translation>Shift position D(4)</translation>
    </message>
    <message>
        <source>ｼﾌﾄﾎﾟｼﾞｼｮﾝ - 3</source>
        <translation>Shift position 3</translation>
    </message>
    <message>
        <source>SLD ﾃﾞﾌﾛｯｸ ﾃﾞｭｰﾃｨ</source>
        <translation>SLD diff lock duty</translation>
    </message>
    <message>
        <source>SLT ﾗｲﾝ圧 ﾃﾞｭｰﾃｨ</source>
        <translation>SLT line pressure duty</translation>
    </message>
    <message>
        <source>SLU ﾛｯｸｱｯﾌﾟ ﾃﾞｭｰﾃｨ</source>
        <translation>SLU lock-up duty</translation>
    </message>
    <message>
        <source>SLN 係合圧 ﾃﾞｭｰﾃｨ</source>
        <translation>SLN engagement duty</translation>
    </message>
    <message>
        <source>ｸﾙｰｽﾞ車速</source>
        <translation>Cruise speed</translation>
    </message>
    <message>
        <source>ｸﾙｰｽﾞｾｯﾄ車速</source>
        <translation>Set speed</translation>
    </message>
    <message>
        <source>要求加速度</source>
        <translation>Target accel.</translation>
    </message>
    <message>
        <source>現在車間距離</source>
        <translation>Distance ahead</translation>
    </message>
    <message>
        <source>ｸﾙｰｽﾞ操舵角</source>
        <translation>Steering angle</translation>
    </message>
    <message>
        <source>ｸﾙｰｽﾞﾖｰﾚｰﾄ</source>
        <translation>Yaw rate</translation>
    </message>
    <message>
        <source>ｼﾌﾄﾚﾊﾞｰ位置D時</source>
        <translation>Shift lever in D</translation>
    </message>
    <message>
        <source>ｸﾙｰｽﾞ制御中</source>
        <translation>Cruise active</translation>
    </message>
    <message>
        <source>ｸﾙｰｽﾞ ﾒｲﾝSW ﾒｲﾝCPU</source>
        <translation>Main SW, main CPU</translation>
    </message>
    <message>
        <source>ｸﾙｰｽﾞ ﾒｲﾝSW ｻﾌﾞCPU</source>
        <translation>Main SW, sub CPU</translation>
    </message>
    <message>
        <source>ｸﾙｰｽﾞ SW CANCEL</source>
        <translation>Cruise SW CANCEL</translation>
    </message>
    <message>
        <source>ｸﾙｰｽﾞ SW SET/COAST</source>
        <translation>Cruise SW SET/COAST</translation>
    </message>
    <message>
        <source>ｸﾙｰｽﾞ SW REC/ACC</source>
        <translation>Cruise SW RES/ACC</translation>
    </message>
    <message>
        <source>ﾌﾞﾚｰｷ ﾒｲﾝCPU</source>
        <translation>Brake, main CPU</translation>
    </message>
    <message>
        <source>ﾌﾞﾚｰｷ2 ｻﾌﾞCPU</source>
        <translation>Brake 2, sub CPU</translation>
    </message>
    <message>
        <source>ﾌﾞﾚｰｷ1 ｻﾌﾞCPU</source>
        <translation>Brake 1, sub CPU</translation>
    </message>
    <message>
        <source>車間時間設定 0</source>
        <translation>Distance setting 0</translation>
    </message>
    <message>
        <source>車間時間設定 1</source>
        <translation>Distance setting 1</translation>
    </message>
    <message>
        <source>ﾚｰｻﾞｰｸﾙｰｽﾞｵﾌﾟｼｮﾝ選択</source>
        <translation>Laser cruise option</translation>
    </message>
    <message>
        <source>ﾚｰｻﾞｰｸﾙｰｽﾞ O/Dｶｯﾄ</source>
        <translation>Laser cruise O/D cut</translation>
    </message>
    <message>
        <source>ﾚｰｻﾞｰｸﾙｰｽﾞ 3速ｼﾌﾄﾀﾞｳﾝ</source>
        <translation>Laser cruise 3rd down</translation>
    </message>
    <message>
        <source>ﾚｰｻﾞｰｸﾙｰｽﾞ 警報</source>
        <translation>Laser cruise warning</translation>
    </message>
</context>
<context>
    <name>MonitorUnits</name>
    <message>
        <source>:1</source>
        <translation>:1</translation>
    </message>
    <message>
        <source>bar</source>
        <translation>bar</translation>
    </message>
    <message>
        <source>K</source>
        <translation>bar</translation>
    </message>
    <message>
        <source>V</source>
        <translation>V</translation>
    </message>
    <message>
        <source>x1000</source>
        <translation>x1000 rpm</translation>
    </message>
    <message>
        <source>km/h</source>
        <translation>km/h</translation>
    </message>
    <message>
        <source>BTDC</source>
        <translation>° BTDC</translation>
    </message>
    <message>
        <source>℃</source>
        <translation>°C</translation>
    </message>
    <message>
        <source>％</source>
        <translation>%</translation>
    </message>
    <message>
        <source>gm/s</source>
        <translation>g/s</translation>
    </message>
    <message>
        <source>msec</source>
        <translation>ms</translation>
    </message>
    <message>
        <source>step</source>
        <translation>steps</translation>
    </message>
    <message>
        <source>kPa</source>
        <translation>kPa</translation>
    </message>
    <message>
        <source>deg</source>
        <translation>°</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>RPM</source>
        <translation>rpm</translation>
    </message>
    <message>
        <source>度</source>
        <translation>°</translation>
    </message>
    <message>
        <source>km/h/s</source>
        <translation>km/h/s</translation>
    </message>
    <message>
        <source>M</source>
        <translation>m</translation>
    </message>
    <message>
        <source>deg/s</source>
        <translation>°/s</translation>
    </message>
</context>
<context>
    <name>ObdCodesScreen</name>
    <message>
        <source>故障コード（記録・保留・永久、全 ＥＣＵ）</source>
        <translation>Trouble codes (stored, pending, permanent; every ECU)</translation>
    </message>
    <message>
        <source>全 ＥＣＵ の故障コードを消去しますか？</source>
        <translation>Clear the trouble codes of every ECU?</translation>
    </message>
    <message>
        <source>記録・保留コードといっしょに、次のデータも消去されます:</source>
        <translation>Along with the stored and pending codes, this also erases:</translation>
    </message>
    <message>
        <source>フリーズフレーム、レディネス（モニターの完了状態）、</source>
        <translation>the freeze frames, the readiness (which monitors completed),</translation>
    </message>
    <message>
        <source>コード消去後の走行距離・時間・暖機回数</source>
        <translation>the distance, time and warm-ups since codes cleared</translation>
    </message>
    <message>
        <source>消去する:「 Ｆ ３ 」キー&#x3000;&#x3000;やめる:「 Ｆ ５ 」キー</source>
        <translation>Clear: F3     Cancel: F5</translation>
    </message>
    <message>
        <source>消去するには「 Ｆ ３ 」キー、やめるには「 Ｆ ５ 」キーを押してください</source>
        <translation>Press F3 to clear the codes, or F5 to cancel</translation>
    </message>
    <message>
        <source>%1（TOYOTA：メーカー固有コードの説明あり）</source>
        <translation>%1 (TOYOTA: manufacturer-specific codes described)</translation>
    </message>
    <message>
        <source>VIN</source>
        <translation>VIN</translation>
    </message>
    <message>
        <source>不明（メーカー固有コードは説明なし）</source>
        <translation>Unknown (manufacturer-specific codes not described)</translation>
    </message>
    <message>
        <source>故障コードを消去しました（ECU %1）</source>
        <translation>Trouble codes cleared (ECU %1)</translation>
    </message>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
    <message>
        <source>ＥＣＵが消去を拒否しました（%1）</source>
        <translation>The ECU refused to clear the codes (%1)</translation>
    </message>
    <message>
        <source>。エンジン停止・イグニッションＯＮで「 Ｆ ３ 」キーを押し、再度消去してください</source>
        <translation>. Stop the engine, turn the ignition ON, then press F3 to clear again</translation>
    </message>
    <message>
        <source>ＥＣＵから消去の応答がありません。故障コードを読み直して結果を表示します</source>
        <translation>The ECU did not confirm the clear. Reading the codes again to show whether they were cleared</translation>
    </message>
</context>
<context>
    <name>ObdEnumerations</name>
    <message>
        <source>OBD-II (カリフォルニア州 ARB)</source>
        <translation>OBD-II (California Air Resources Board)</translation>
    </message>
    <message>
        <source>OBD (米国連邦 EPA)</source>
        <translation>OBD (US Environmental Protection Agency)</translation>
    </message>
    <message>
        <source>OBD・OBD-II</source>
        <translation>OBD and OBD-II</translation>
    </message>
    <message>
        <source>OBD-I</source>
        <translation>OBD-I</translation>
    </message>
    <message>
        <source>OBD 非適合</source>
        <translation>Not OBD compliant</translation>
    </message>
    <message>
        <source>EOBD (欧州)</source>
        <translation>EOBD (Europe)</translation>
    </message>
    <message>
        <source>EOBD・OBD-II</source>
        <translation>EOBD and OBD-II</translation>
    </message>
    <message>
        <source>EOBD・OBD</source>
        <translation>EOBD and OBD</translation>
    </message>
    <message>
        <source>EOBD・OBD・OBD-II</source>
        <translation>EOBD, OBD and OBD-II</translation>
    </message>
    <message>
        <source>JOBD (日本)</source>
        <translation>JOBD (Japan)</translation>
    </message>
    <message>
        <source>JOBD・OBD-II</source>
        <translation>JOBD and OBD-II</translation>
    </message>
    <message>
        <source>JOBD・EOBD</source>
        <translation>JOBD and EOBD</translation>
    </message>
    <message>
        <source>JOBD・EOBD・OBD-II</source>
        <translation>JOBD, EOBD and OBD-II</translation>
    </message>
    <message>
        <source>エンジンメーカー診断 (EMD)</source>
        <translation>Engine manufacturer diagnostics (EMD)</translation>
    </message>
    <message>
        <source>エンジンメーカー診断 拡張 (EMD+)</source>
        <translation>Engine manufacturer diagnostics enhanced (EMD+)</translation>
    </message>
    <message>
        <source>大型車 OBD 部分適合 (HD OBD-C)</source>
        <translation>Heavy duty OBD, child/partial (HD OBD-C)</translation>
    </message>
    <message>
        <source>大型車 OBD (HD OBD)</source>
        <translation>Heavy duty OBD (HD OBD)</translation>
    </message>
    <message>
        <source>世界統一 OBD (WWH OBD)</source>
        <translation>World-wide harmonized OBD (WWH OBD)</translation>
    </message>
    <message>
        <source>大型車 欧州 OBD 第1段階 NOx 制御なし (HD EOBD-I)</source>
        <translation>Heavy duty Euro OBD stage I without NOx control (HD EOBD-I)</translation>
    </message>
    <message>
        <source>大型車 欧州 OBD 第1段階 NOx 制御あり (HD EOBD-I N)</source>
        <translation>Heavy duty Euro OBD stage I with NOx control (HD EOBD-I N)</translation>
    </message>
    <message>
        <source>大型車 欧州 OBD 第2段階 NOx 制御なし (HD EOBD-II)</source>
        <translation>Heavy duty Euro OBD stage II without NOx control (HD EOBD-II)</translation>
    </message>
    <message>
        <source>大型車 欧州 OBD 第2段階 NOx 制御あり (HD EOBD-II N)</source>
        <translation>Heavy duty Euro OBD stage II with NOx control (HD EOBD-II N)</translation>
    </message>
    <message>
        <source>ブラジル OBD 第1段階 (OBDBr-1)</source>
        <translation>Brazil OBD phase 1 (OBDBr-1)</translation>
    </message>
    <message>
        <source>ブラジル OBD 第2段階 (OBDBr-2)</source>
        <translation>Brazil OBD phase 2 (OBDBr-2)</translation>
    </message>
    <message>
        <source>韓国 OBD (KOBD)</source>
        <translation>Korean OBD (KOBD)</translation>
    </message>
    <message>
        <source>インド OBD I (IOBD I)</source>
        <translation>India OBD I (IOBD I)</translation>
    </message>
    <message>
        <source>インド OBD II (IOBD II)</source>
        <translation>India OBD II (IOBD II)</translation>
    </message>
    <message>
        <source>大型車 欧州 OBD 第6段階 (HD EOBD-IV)</source>
        <translation>Heavy duty Euro OBD stage VI (HD EOBD-IV)</translation>
    </message>
    <message>
        <source>情報なし</source>
        <translation>Not available</translation>
    </message>
    <message>
        <source>ガソリン</source>
        <translation>Gasoline</translation>
    </message>
    <message>
        <source>メタノール</source>
        <translation>Methanol</translation>
    </message>
    <message>
        <source>エタノール</source>
        <translation>Ethanol</translation>
    </message>
    <message>
        <source>軽油</source>
        <translation>Diesel</translation>
    </message>
    <message>
        <source>LPG</source>
        <translation>Liquefied petroleum gas</translation>
    </message>
    <message>
        <source>CNG</source>
        <translation>Compressed natural gas</translation>
    </message>
    <message>
        <source>プロパン</source>
        <translation>Propane</translation>
    </message>
    <message>
        <source>電気</source>
        <translation>Electric</translation>
    </message>
    <message>
        <source>バイフューエル (ガソリン走行)</source>
        <translation>Bifuel running gasoline</translation>
    </message>
    <message>
        <source>バイフューエル (メタノール走行)</source>
        <translation>Bifuel running methanol</translation>
    </message>
    <message>
        <source>バイフューエル (エタノール走行)</source>
        <translation>Bifuel running ethanol</translation>
    </message>
    <message>
        <source>バイフューエル (LPG 走行)</source>
        <translation>Bifuel running liquefied petroleum gas</translation>
    </message>
    <message>
        <source>バイフューエル (CNG 走行)</source>
        <translation>Bifuel running compressed natural gas</translation>
    </message>
    <message>
        <source>バイフューエル (プロパン走行)</source>
        <translation>Bifuel running propane</translation>
    </message>
    <message>
        <source>バイフューエル (電気走行)</source>
        <translation>Bifuel running electricity</translation>
    </message>
    <message>
        <source>バイフューエル (電気・エンジン走行)</source>
        <translation>Bifuel running electric and combustion engine</translation>
    </message>
    <message>
        <source>ハイブリッド (ガソリン)</source>
        <translation>Hybrid gasoline</translation>
    </message>
    <message>
        <source>ハイブリッド (エタノール)</source>
        <translation>Hybrid ethanol</translation>
    </message>
    <message>
        <source>ハイブリッド (軽油)</source>
        <translation>Hybrid diesel</translation>
    </message>
    <message>
        <source>ハイブリッド (電気)</source>
        <translation>Hybrid electric</translation>
    </message>
    <message>
        <source>ハイブリッド (電気・エンジン走行)</source>
        <translation>Hybrid running electric and combustion engine</translation>
    </message>
    <message>
        <source>ハイブリッド (回生)</source>
        <translation>Hybrid regenerative</translation>
    </message>
    <message>
        <source>バイフューエル (軽油走行)</source>
        <translation>Bifuel running diesel</translation>
    </message>
    <message>
        <source>開ループ (エンジン温度不足)</source>
        <translation>Open loop, engine not warm enough</translation>
    </message>
    <message>
        <source>閉ループ (酸素センサー帰還)</source>
        <translation>Closed loop, O2 sensor feedback</translation>
    </message>
    <message>
        <source>開ループ (負荷または減速燃料カット)</source>
        <translation>Open loop, engine load or deceleration fuel cut</translation>
    </message>
    <message>
        <source>開ループ (システム故障)</source>
        <translation>Open loop, system failure</translation>
    </message>
    <message>
        <source>閉ループ (帰還系に故障あり)</source>
        <translation>Closed loop, fault in the feedback system</translation>
    </message>
    <message>
        <source>触媒上流</source>
        <translation>Upstream of the catalytic converter</translation>
    </message>
    <message>
        <source>触媒下流</source>
        <translation>Downstream of the catalytic converter</translation>
    </message>
    <message>
        <source>大気開放またはオフ</source>
        <translation>From the outside atmosphere or off</translation>
    </message>
    <message>
        <source>診断のためポンプ作動</source>
        <translation>Pump commanded on for diagnostics</translation>
    </message>
</context>
<context>
    <name>ObdListView</name>
    <message>
        <source>%1～%2 行目／全 %3 行（↑↓ PageUp PageDown）</source>
        <translation>Lines %1-%2 of %3 (Up, Down, PageUp, PageDown)</translation>
    </message>
</context>
<context>
    <name>ObdReader</name>
    <message>
        <source>記録コード (03)</source>
        <translation>Stored codes (03)</translation>
    </message>
    <message>
        <source>保留コード (07)</source>
        <translation>Pending codes (07)</translation>
    </message>
    <message>
        <source>永久コード (0A)</source>
        <translation>Permanent codes (0A)</translation>
    </message>
    <message>
        <source>アダプターが扱えません</source>
        <translation>not possible with this adapter</translation>
    </message>
    <message>
        <source>応答なし</source>
        <translation>no answer</translation>
    </message>
    <message>
        <source>%1（%2）</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>対応 PID (01 00)</source>
        <translation>Supported PIDs (01 00)</translation>
    </message>
    <message>
        <source>レディネス (01 01)</source>
        <translation>Readiness (01 01)</translation>
    </message>
    <message>
        <source>車両情報 (09)</source>
        <translation>Vehicle information (09)</translation>
    </message>
    <message>
        <source>車台番号 (09 02)</source>
        <translation>VIN (09 02)</translation>
    </message>
    <message>
        <source>フリーズフレーム (02)</source>
        <translation>Freeze frame (02)</translation>
    </message>
</context>
<context>
    <name>ObdScreen</name>
    <message>
        <source>ＥＣＵが応答しない項目: %1</source>
        <translation>Not answered by any ECU: %1</translation>
    </message>
    <message>
        <source>%1 ほか%2件</source>
        <translation>%1 and %2 more</translation>
    </message>
</context>
<context>
    <name>PidDecoder</name>
    <message>
        <source>補正に不使用</source>
        <translation>Not used for trim</translation>
    </message>
    <message>
        <source>点灯</source>
        <translation>ON</translation>
    </message>
    <message>
        <source>消灯</source>
        <translation>OFF</translation>
    </message>
    <message>
        <source>記録コード数</source>
        <translation>Stored codes</translation>
    </message>
    <message>
        <source>点火方式</source>
        <translation>Ignition</translation>
    </message>
    <message>
        <source>%1 モニター (今回)</source>
        <translation>%1 monitor (this drive cycle)</translation>
    </message>
    <message>
        <source>%1 モニター</source>
        <translation>%1 monitor</translation>
    </message>
    <message>
        <source>なし</source>
        <translation>None</translation>
    </message>
    <message>
        <source>燃料系統1</source>
        <translation>Fuel system 1</translation>
    </message>
    <message>
        <source>燃料系統2</source>
        <translation>Fuel system 2</translation>
    </message>
    <message>
        <source>PTO 作動中</source>
        <translation>Power take-off ON</translation>
    </message>
    <message>
        <source>PTO 非作動</source>
        <translation>Power take-off OFF</translation>
    </message>
    <message>
        <source>警告灯 (MIL)</source>
        <translation>Check engine lamp</translation>
    </message>
</context>
<context>
    <name>PidTable</name>
    <message>
        <source>分</source>
        <translation>min</translation>
    </message>
    <message>
        <source>秒</source>
        <translation>s</translation>
    </message>
    <message>
        <source>%1 電圧</source>
        <translation>%1 voltage</translation>
    </message>
    <message>
        <source>%1 短期燃料補正</source>
        <translation>%1 short term trim</translation>
    </message>
    <message>
        <source>%1 当量比</source>
        <translation>%1 equivalence ratio</translation>
    </message>
    <message>
        <source>%1 電流</source>
        <translation>%1 current</translation>
    </message>
    <message>
        <source>対応 PID 01-20</source>
        <translation>Supported parameters 01-20</translation>
    </message>
    <message>
        <source>コード消去後のモニター状態</source>
        <translation>Monitor status since codes cleared</translation>
    </message>
    <message>
        <source>フリーズフレームを記録したコード</source>
        <translation>Code that stored the freeze frame</translation>
    </message>
    <message>
        <source>燃料系統の状態</source>
        <translation>Fuel system status</translation>
    </message>
    <message>
        <source>計算負荷値</source>
        <translation>Engine load</translation>
    </message>
    <message>
        <source>冷却水温</source>
        <translation>Coolant temp.</translation>
    </message>
    <message>
        <source>短期燃料補正 バンク1</source>
        <translation>Short term fuel trim bank 1</translation>
    </message>
    <message>
        <source>短期燃料補正 バンク3</source>
        <translation>Short term fuel trim bank 3</translation>
    </message>
    <message>
        <source>長期燃料補正 バンク1</source>
        <translation>Long term fuel trim bank 1</translation>
    </message>
    <message>
        <source>長期燃料補正 バンク3</source>
        <translation>Long term fuel trim bank 3</translation>
    </message>
    <message>
        <source>短期燃料補正 バンク2</source>
        <translation>Short term fuel trim bank 2</translation>
    </message>
    <message>
        <source>短期燃料補正 バンク4</source>
        <translation>Short term fuel trim bank 4</translation>
    </message>
    <message>
        <source>長期燃料補正 バンク2</source>
        <translation>Long term fuel trim bank 2</translation>
    </message>
    <message>
        <source>長期燃料補正 バンク4</source>
        <translation>Long term fuel trim bank 4</translation>
    </message>
    <message>
        <source>燃圧 (ゲージ圧)</source>
        <translation>Fuel pressure</translation>
    </message>
    <message>
        <source>吸気管絶対圧</source>
        <translation>Intake pressure</translation>
    </message>
    <message>
        <source>エンジン回転数</source>
        <translation>Engine speed</translation>
    </message>
    <message>
        <source>車速</source>
        <translation>Vehicle speed</translation>
    </message>
    <message>
        <source>点火時期 (1番気筒)</source>
        <translation>Ignition timing (cylinder 1)</translation>
    </message>
    <message>
        <source>吸気温</source>
        <translation>Intake air temp.</translation>
    </message>
    <message>
        <source>エアフロー量</source>
        <translation>Air flow rate</translation>
    </message>
    <message>
        <source>スロットル開度 (絶対)</source>
        <translation>Throttle position</translation>
    </message>
    <message>
        <source>二次空気の指令状態</source>
        <translation>Commanded secondary air status</translation>
    </message>
    <message>
        <source>酸素センサーの配置 (2 バンク)</source>
        <translation>O2 sensors present (2 banks)</translation>
    </message>
    <message>
        <source>酸素センサー B1S1</source>
        <translation>O2 sensor B1S1</translation>
    </message>
    <message>
        <source>酸素センサー B1S2</source>
        <translation>O2 sensor B1S2</translation>
    </message>
    <message>
        <source>酸素センサー B1S3</source>
        <translation>O2 sensor B1S3</translation>
    </message>
    <message>
        <source>酸素センサー B1S4</source>
        <translation>O2 sensor B1S4</translation>
    </message>
    <message>
        <source>酸素センサー B2S1</source>
        <translation>O2 sensor B2S1</translation>
    </message>
    <message>
        <source>酸素センサー B2S2</source>
        <translation>O2 sensor B2S2</translation>
    </message>
    <message>
        <source>酸素センサー B2S3</source>
        <translation>O2 sensor B2S3</translation>
    </message>
    <message>
        <source>酸素センサー B2S4</source>
        <translation>O2 sensor B2S4</translation>
    </message>
    <message>
        <source>適合 OBD 規格</source>
        <translation>OBD requirements the vehicle meets</translation>
    </message>
    <message>
        <source>酸素センサーの配置 (4 バンク)</source>
        <translation>O2 sensors present (4 banks)</translation>
    </message>
    <message>
        <source>補助入力の状態</source>
        <translation>Auxiliary input status</translation>
    </message>
    <message>
        <source>始動後の経過時間</source>
        <translation>Time since engine start</translation>
    </message>
    <message>
        <source>対応 PID 21-40</source>
        <translation>Supported parameters 21-40</translation>
    </message>
    <message>
        <source>MIL 点灯後の走行距離</source>
        <translation>Distance with check engine lamp on</translation>
    </message>
    <message>
        <source>燃料レール圧 (吸気管負圧基準)</source>
        <translation>Fuel rail pressure (relative to manifold vacuum)</translation>
    </message>
    <message>
        <source>燃料レール圧 (ゲージ圧)</source>
        <translation>Fuel rail gauge pressure</translation>
    </message>
    <message>
        <source>広域酸素センサー B1S1</source>
        <translation>Wide range O2 B1S1</translation>
    </message>
    <message>
        <source>広域酸素センサー B1S2</source>
        <translation>Wide range O2 B1S2</translation>
    </message>
    <message>
        <source>広域酸素センサー B1S3</source>
        <translation>Wide range O2 B1S3</translation>
    </message>
    <message>
        <source>広域酸素センサー B1S4</source>
        <translation>Wide range O2 B1S4</translation>
    </message>
    <message>
        <source>広域酸素センサー B2S1</source>
        <translation>Wide range O2 B2S1</translation>
    </message>
    <message>
        <source>広域酸素センサー B2S2</source>
        <translation>Wide range O2 B2S2</translation>
    </message>
    <message>
        <source>広域酸素センサー B2S3</source>
        <translation>Wide range O2 B2S3</translation>
    </message>
    <message>
        <source>広域酸素センサー B2S4</source>
        <translation>Wide range O2 B2S4</translation>
    </message>
    <message>
        <source>EGR 指令値</source>
        <translation>Commanded EGR</translation>
    </message>
    <message>
        <source>EGR 誤差</source>
        <translation>EGR error</translation>
    </message>
    <message>
        <source>エバポパージ指令値</source>
        <translation>Commanded evaporative purge</translation>
    </message>
    <message>
        <source>燃料残量</source>
        <translation>Fuel level input</translation>
    </message>
    <message>
        <source>コード消去後の暖機回数</source>
        <translation>Warm-ups since codes cleared</translation>
    </message>
    <message>
        <source>コード消去後の走行距離</source>
        <translation>Distance since codes cleared</translation>
    </message>
    <message>
        <source>エバポ系蒸気圧</source>
        <translation>Evaporative system vapor pressure</translation>
    </message>
    <message>
        <source>大気圧</source>
        <translation>Barometric pressure</translation>
    </message>
    <message>
        <source>触媒温度 B1S1</source>
        <translation>Catalyst temp. B1S1</translation>
    </message>
    <message>
        <source>触媒温度 B2S1</source>
        <translation>Catalyst temp. B2S1</translation>
    </message>
    <message>
        <source>触媒温度 B1S2</source>
        <translation>Catalyst temp. B1S2</translation>
    </message>
    <message>
        <source>触媒温度 B2S2</source>
        <translation>Catalyst temp. B2S2</translation>
    </message>
    <message>
        <source>対応 PID 41-60</source>
        <translation>Supported parameters 41-60</translation>
    </message>
    <message>
        <source>今回の運転サイクルのモニター状態</source>
        <translation>Monitor status this drive cycle</translation>
    </message>
    <message>
        <source>制御モジュール電圧</source>
        <translation>Control module voltage</translation>
    </message>
    <message>
        <source>絶対負荷値</source>
        <translation>Absolute load value</translation>
    </message>
    <message>
        <source>目標当量比</source>
        <translation>Commanded equivalence ratio</translation>
    </message>
    <message>
        <source>相対スロットル開度</source>
        <translation>Relative throttle position</translation>
    </message>
    <message>
        <source>外気温</source>
        <translation>Ambient air temp.</translation>
    </message>
    <message>
        <source>スロットル開度 B (絶対)</source>
        <translation>Absolute throttle position B</translation>
    </message>
    <message>
        <source>スロットル開度 C (絶対)</source>
        <translation>Absolute throttle position C</translation>
    </message>
    <message>
        <source>アクセル開度 D</source>
        <translation>Accelerator pedal position D</translation>
    </message>
    <message>
        <source>アクセル開度 E</source>
        <translation>Accelerator pedal position E</translation>
    </message>
    <message>
        <source>アクセル開度 F</source>
        <translation>Accelerator pedal position F</translation>
    </message>
    <message>
        <source>スロットルアクチュエーター指令値</source>
        <translation>Commanded throttle actuator</translation>
    </message>
    <message>
        <source>MIL 点灯後の運転時間</source>
        <translation>Time with check engine lamp on</translation>
    </message>
    <message>
        <source>コード消去後の運転時間</source>
        <translation>Time since codes cleared</translation>
    </message>
    <message>
        <source>最大値 (当量比・酸素センサー・吸気管圧)</source>
        <translation>Maximum values (equivalence ratio, O2 sensor, intake pressure)</translation>
    </message>
    <message>
        <source>当量比の最大値</source>
        <translation>Maximum equivalence ratio</translation>
    </message>
    <message>
        <source>酸素センサー電圧の最大値</source>
        <translation>Maximum O2 sensor voltage</translation>
    </message>
    <message>
        <source>酸素センサー電流の最大値</source>
        <translation>Maximum O2 sensor current</translation>
    </message>
    <message>
        <source>吸気管絶対圧の最大値</source>
        <translation>Maximum intake pressure</translation>
    </message>
    <message>
        <source>エアフロー量の最大値</source>
        <translation>Maximum air flow rate</translation>
    </message>
    <message>
        <source>燃料の種類</source>
        <translation>Fuel type</translation>
    </message>
    <message>
        <source>エタノール混合率</source>
        <translation>Ethanol fuel percentage</translation>
    </message>
    <message>
        <source>エバポ系蒸気圧 (絶対圧)</source>
        <translation>Evaporative system vapor pressure (absolute)</translation>
    </message>
    <message>
        <source>エバポ系蒸気圧 (広範囲)</source>
        <translation>Evaporative system vapor pressure (wide range)</translation>
    </message>
    <message>
        <source>二次酸素センサー短期補正 バンク1</source>
        <translation>Short term secondary O2 sensor trim bank 1</translation>
    </message>
    <message>
        <source>二次酸素センサー短期補正 バンク3</source>
        <translation>Short term secondary O2 sensor trim bank 3</translation>
    </message>
    <message>
        <source>二次酸素センサー長期補正 バンク1</source>
        <translation>Long term secondary O2 sensor trim bank 1</translation>
    </message>
    <message>
        <source>二次酸素センサー長期補正 バンク3</source>
        <translation>Long term secondary O2 sensor trim bank 3</translation>
    </message>
    <message>
        <source>二次酸素センサー短期補正 バンク2</source>
        <translation>Short term secondary O2 sensor trim bank 2</translation>
    </message>
    <message>
        <source>二次酸素センサー短期補正 バンク4</source>
        <translation>Short term secondary O2 sensor trim bank 4</translation>
    </message>
    <message>
        <source>二次酸素センサー長期補正 バンク2</source>
        <translation>Long term secondary O2 sensor trim bank 2</translation>
    </message>
    <message>
        <source>二次酸素センサー長期補正 バンク4</source>
        <translation>Long term secondary O2 sensor trim bank 4</translation>
    </message>
    <message>
        <source>燃料レール圧 (絶対圧)</source>
        <translation>Fuel rail absolute pressure</translation>
    </message>
    <message>
        <source>相対アクセル開度</source>
        <translation>Relative accelerator pedal position</translation>
    </message>
    <message>
        <source>ハイブリッド電池の残存寿命</source>
        <translation>Hybrid battery pack remaining life</translation>
    </message>
    <message>
        <source>エンジン油温</source>
        <translation>Engine oil temp.</translation>
    </message>
    <message>
        <source>燃料噴射時期</source>
        <translation>Fuel injection timing</translation>
    </message>
    <message>
        <source>燃料消費率</source>
        <translation>Engine fuel rate</translation>
    </message>
    <message>
        <source>設計上の排出ガス規制</source>
        <translation>Emission requirements the vehicle is designed to</translation>
    </message>
    <message>
        <source>対応 PID 61-80</source>
        <translation>Supported parameters 61-80</translation>
    </message>
    <message>
        <source>ドライバー要求トルク</source>
        <translation>Driver&apos;s demand engine percent torque</translation>
    </message>
    <message>
        <source>実エンジントルク</source>
        <translation>Actual engine percent torque</translation>
    </message>
    <message>
        <source>エンジン基準トルク</source>
        <translation>Engine reference torque</translation>
    </message>
    <message>
        <source>エンジントルク</source>
        <translation>Engine percent torque</translation>
    </message>
    <message>
        <source>%1 アイドル</source>
        <translation>%1 idle</translation>
    </message>
    <message>
        <source>%1 ポイント1</source>
        <translation>%1 point 1</translation>
    </message>
    <message>
        <source>%1 ポイント2</source>
        <translation>%1 point 2</translation>
    </message>
    <message>
        <source>%1 ポイント3</source>
        <translation>%1 point 3</translation>
    </message>
    <message>
        <source>%1 ポイント4</source>
        <translation>%1 point 4</translation>
    </message>
    <message>
        <source>補助入出力の対応</source>
        <translation>Auxiliary inputs and outputs supported</translation>
    </message>
    <message>
        <source>エアフローセンサー</source>
        <translation>Mass air flow sensor</translation>
    </message>
    <message>
        <source>冷却水温センサー</source>
        <translation>Coolant temp. sensor</translation>
    </message>
    <message>
        <source>吸気温センサー</source>
        <translation>Intake air temp. sensor</translation>
    </message>
    <message>
        <source>EGR 指令値と誤差</source>
        <translation>Commanded EGR and EGR error</translation>
    </message>
    <message>
        <source>ディーゼル吸気流量制御</source>
        <translation>Commanded diesel intake air flow control</translation>
    </message>
    <message>
        <source>EGR 温度</source>
        <translation>EGR temp.</translation>
    </message>
    <message>
        <source>スロットルアクチュエーター制御と相対開度</source>
        <translation>Commanded throttle actuator and relative throttle position</translation>
    </message>
    <message>
        <source>燃圧制御システム</source>
        <translation>Fuel pressure control system</translation>
    </message>
    <message>
        <source>噴射圧制御システム</source>
        <translation>Injection pressure control system</translation>
    </message>
    <message>
        <source>ターボ コンプレッサー入口圧</source>
        <translation>Turbocharger compressor inlet pressure</translation>
    </message>
    <message>
        <source>過給圧制御</source>
        <translation>Boost pressure control</translation>
    </message>
    <message>
        <source>可変ジオメトリーターボ制御</source>
        <translation>Variable geometry turbo control</translation>
    </message>
    <message>
        <source>ウェイストゲート制御</source>
        <translation>Wastegate control</translation>
    </message>
    <message>
        <source>排気圧</source>
        <translation>Exhaust pressure</translation>
    </message>
    <message>
        <source>ターボ回転数</source>
        <translation>Turbocharger speed</translation>
    </message>
    <message>
        <source>ターボ温度 A</source>
        <translation>Turbocharger A temp.</translation>
    </message>
    <message>
        <source>ターボ温度 B</source>
        <translation>Turbocharger B temp.</translation>
    </message>
    <message>
        <source>インタークーラー温度</source>
        <translation>Charge air cooler temp.</translation>
    </message>
    <message>
        <source>排気温 バンク1 センサー1-4</source>
        <translation>Exhaust gas temp. bank 1 sensors 1-4</translation>
    </message>
    <message>
        <source>排気温 バンク2 センサー1-4</source>
        <translation>Exhaust gas temp. bank 2 sensors 1-4</translation>
    </message>
    <message>
        <source>DPF バンク1</source>
        <translation>Diesel particulate filter bank 1</translation>
    </message>
    <message>
        <source>DPF バンク2</source>
        <translation>Diesel particulate filter bank 2</translation>
    </message>
    <message>
        <source>DPF 温度</source>
        <translation>Diesel particulate filter temp.</translation>
    </message>
    <message>
        <source>NOx NTE 制御領域の状態</source>
        <translation>NOx not-to-exceed control area status</translation>
    </message>
    <message>
        <source>PM NTE 制御領域の状態</source>
        <translation>Particulate matter not-to-exceed control area status</translation>
    </message>
    <message>
        <source>エンジン運転時間</source>
        <translation>Engine run time</translation>
    </message>
    <message>
        <source>対応 PID 81-A0</source>
        <translation>Supported parameters 81-A0</translation>
    </message>
    <message>
        <source>AECD 作動時間 #1-#5</source>
        <translation>Engine run time for auxiliary emission control devices 1-5</translation>
    </message>
    <message>
        <source>AECD 作動時間 #6-#10</source>
        <translation>Engine run time for auxiliary emission control devices 6-10</translation>
    </message>
    <message>
        <source>NOx センサー</source>
        <translation>NOx sensor</translation>
    </message>
    <message>
        <source>マニホールド表面温度</source>
        <translation>Manifold surface temp.</translation>
    </message>
    <message>
        <source>NOx 還元剤システム</source>
        <translation>NOx reagent system</translation>
    </message>
    <message>
        <source>PM センサー</source>
        <translation>Particulate matter sensor</translation>
    </message>
    <message>
        <source>吸気管絶対圧 A/B</source>
        <translation>Intake pressure A/B</translation>
    </message>
    <message>
        <source>SCR 誘導システム</source>
        <translation>Selective catalytic reduction inducement system</translation>
    </message>
    <message>
        <source>AECD 作動時間 #11-#15</source>
        <translation>Engine run time for auxiliary emission control devices 11-15</translation>
    </message>
    <message>
        <source>AECD 作動時間 #16-#20</source>
        <translation>Engine run time for auxiliary emission control devices 16-20</translation>
    </message>
    <message>
        <source>ディーゼル後処理</source>
        <translation>Diesel aftertreatment</translation>
    </message>
    <message>
        <source>広域酸素センサー</source>
        <translation>Wide range O2 sensors</translation>
    </message>
    <message>
        <source>スロットル開度 G</source>
        <translation>Throttle position G</translation>
    </message>
    <message>
        <source>エンジン摩擦トルク</source>
        <translation>Engine friction percent torque</translation>
    </message>
    <message>
        <source>PM センサー バンク1・2</source>
        <translation>Particulate matter sensor banks 1 and 2</translation>
    </message>
    <message>
        <source>WWH-OBD 車両 OBD システム情報</source>
        <translation>World-wide harmonized OBD: vehicle system information</translation>
    </message>
    <message>
        <source>WWH-OBD ECU OBD システム情報</source>
        <translation>World-wide harmonized OBD: ECU system information</translation>
    </message>
    <message>
        <source>燃料システム制御</source>
        <translation>Fuel system control</translation>
    </message>
    <message>
        <source>WWH-OBD カウンターの対応</source>
        <translation>World-wide harmonized OBD: counters supported</translation>
    </message>
    <message>
        <source>NOx 警告・誘導システム</source>
        <translation>NOx warning and inducement system</translation>
    </message>
    <message>
        <source>排気温 バンク1 センサー5-8</source>
        <translation>Exhaust gas temp. bank 1 sensors 5-8</translation>
    </message>
    <message>
        <source>排気温 バンク2 センサー5-8</source>
        <translation>Exhaust gas temp. bank 2 sensors 5-8</translation>
    </message>
    <message>
        <source>ハイブリッド/EV システムデータ</source>
        <translation>Hybrid/electric vehicle system data</translation>
    </message>
    <message>
        <source>DEF センサーデータ</source>
        <translation>Diesel exhaust fluid sensor data</translation>
    </message>
    <message>
        <source>酸素センサーデータ</source>
        <translation>O2 sensor data</translation>
    </message>
    <message>
        <source>燃料質量流量</source>
        <translation>Fuel mass rate</translation>
    </message>
    <message>
        <source>エンジン燃料質量流量</source>
        <translation>Engine fuel mass rate</translation>
    </message>
    <message>
        <source>車両燃料質量流量</source>
        <translation>Vehicle fuel mass rate</translation>
    </message>
    <message>
        <source>排気流量</source>
        <translation>Engine exhaust flow rate</translation>
    </message>
    <message>
        <source>燃料システムの使用率</source>
        <translation>Fuel system percentage use</translation>
    </message>
    <message>
        <source>対応 PID A1-C0</source>
        <translation>Supported parameters A1-C0</translation>
    </message>
    <message>
        <source>NOx センサー補正データ</source>
        <translation>NOx sensor corrected data</translation>
    </message>
    <message>
        <source>気筒燃料量</source>
        <translation>Cylinder fuel rate</translation>
    </message>
    <message>
        <source>エバポ系蒸気圧 A/B</source>
        <translation>Evaporative system vapor pressure A/B</translation>
    </message>
    <message>
        <source>変速機の実ギア</source>
        <translation>Transmission actual gear</translation>
    </message>
    <message>
        <source>変速比</source>
        <translation>Gear ratio</translation>
    </message>
    <message>
        <source>DEF 噴射指令値</source>
        <translation>Commanded diesel exhaust fluid dosing</translation>
    </message>
    <message>
        <source>積算走行距離</source>
        <translation>Odometer</translation>
    </message>
    <message>
        <source>NOx センサー濃度 3・4</source>
        <translation>NOx sensor concentration sensors 3 and 4</translation>
    </message>
    <message>
        <source>NOx センサー補正濃度 3・4</source>
        <translation>NOx sensor corrected concentration sensors 3 and 4</translation>
    </message>
    <message>
        <source>ABS 解除スイッチの状態</source>
        <translation>Anti-lock brake disable switch state</translation>
    </message>
    <message>
        <source>対応 PID C1-E0</source>
        <translation>Supported parameters C1-E0</translation>
    </message>
</context>
<context>
    <name>PortDescription</name>
    <message>
        <source>＝ 内蔵の模擬車両（シミュレーター）</source>
        <translation>= built-in simulated vehicle</translation>
    </message>
    <message>
        <source>＝ 使えない番号です</source>
        <translation>= not a usable number</translation>
    </message>
    <message>
        <source>＝ %1 %2</source>
        <translation>= %1 %2</translation>
    </message>
    <message>
        <source>（接続あり）</source>
        <translation>(connected)</translation>
    </message>
    <message>
        <source>（見つかりません）</source>
        <translation>(not found)</translation>
    </message>
</context>
<context>
    <name>PortMessages</name>
    <message>
        <source>（未設定）</source>
        <translation>(not set)</translation>
    </message>
    <message>
        <source>通信ポート %1 が見つかりません。アダプターの接続とポート番号を確認してください</source>
        <translation>Port %1 not found. Check the adapter and the port number, then press F1 to try again</translation>
    </message>
    <message>
        <source>通信ポート %1 は他のプログラムが使用中です</source>
        <translation>Port %1 is in use by another program. Close it, then press F1 to try again</translation>
    </message>
    <message>
        <source>Bluetooth アダプター %1 がありません。ペアリングして rfcomm bind で結び付けてください</source>
        <translation>Bluetooth adapter %1 is not there. Pair it, bind it with rfcomm bind, then press F1</translation>
    </message>
    <message>
        <source>Bluetooth アダプター %1 に接続できません。アダプターの電源と距離を確認してください（%2）</source>
        <translation>Cannot reach Bluetooth adapter %1 (%2). Power it, bring it near, then press F1</translation>
    </message>
    <message>
        <source>通信ポート %1 を開く権限がありません。dialout グループに追加してから、ログインし直してください</source>
        <translation>No permission for port %1. Join the dialout group (sudo adduser $USER dialout), then log in again</translation>
    </message>
    <message>
        <source>通信ポート %1 を開けません。アダプターとポート番号を確認してから「 Ｆ １ 」キーを押してください</source>
        <translation>Cannot open port %1. Check the adapter and the port number, then press F1 to try again</translation>
    </message>
    <message>
        <source>通信ポート %1 を開けません（%2）。アダプターとポート番号を確認してから「 Ｆ １ 」キーを押してください</source>
        <translation>Cannot open port %1 (%2). Check the adapter, then press F1 to try again</translation>
    </message>
    <message>
        <source>設定ファイルのポート番号 %1 は範囲外です（0～32767）。タイトル画面の「 Ｆ ４ 」で設定し直してください</source>
        <translation>Port number %1 of the settings file is out of range (0-32767). Set it again with F4 on the title screen</translation>
    </message>
</context>
<context>
    <name>Preferences</name>
    <message>
        <source>%1 を読み込めません</source>
        <translation>%1 cannot be read</translation>
    </message>
    <message>
        <source>%1 行目</source>
        <translation>line %1</translation>
    </message>
    <message>
        <source>ほか %1 行</source>
        <translation>%1 more lines</translation>
    </message>
    <message>
        <source>%1 の次の内容は使えません：%2</source>
        <translation>%1 holds what cannot be used: %2</translation>
    </message>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
</context>
<context>
    <name>QtSerialControl</name>
    <message>
        <source>no serial device configured</source>
        <translation>no serial device configured</translation>
    </message>
</context>
<context>
    <name>Readiness</name>
    <message>
        <source>失火</source>
        <translation>Misfire</translation>
    </message>
    <message>
        <source>燃料系統</source>
        <translation>Fuel system</translation>
    </message>
    <message>
        <source>包括部品</source>
        <translation>Comprehensive components</translation>
    </message>
    <message>
        <source>触媒</source>
        <translation>Catalyst</translation>
    </message>
    <message>
        <source>加熱触媒</source>
        <translation>Heated catalyst</translation>
    </message>
    <message>
        <source>エバポシステム</source>
        <translation>Evaporative system</translation>
    </message>
    <message>
        <source>二次空気システム</source>
        <translation>Secondary air system</translation>
    </message>
    <message>
        <source>エアコン冷媒</source>
        <translation>A/C refrigerant</translation>
    </message>
    <message>
        <source>酸素センサー</source>
        <translation>O2 sensor</translation>
    </message>
    <message>
        <source>酸素センサーヒーター</source>
        <translation>O2 sensor heater</translation>
    </message>
    <message>
        <source>EGR システム</source>
        <translation>EGR system</translation>
    </message>
    <message>
        <source>NMHC 触媒</source>
        <translation>NMHC catalyst</translation>
    </message>
    <message>
        <source>NOx/SCR</source>
        <translation>NOx/SCR monitor</translation>
    </message>
    <message>
        <source>過給圧</source>
        <translation>Boost pressure</translation>
    </message>
    <message>
        <source>排気ガスセンサー</source>
        <translation>Exhaust gas sensor</translation>
    </message>
    <message>
        <source>PM フィルター</source>
        <translation>PM filter</translation>
    </message>
    <message>
        <source>EGR/VVT システム</source>
        <translation>EGR and/or VVT system</translation>
    </message>
    <message>
        <source>完了</source>
        <translation>Complete</translation>
    </message>
    <message>
        <source>未完了</source>
        <translation>Incomplete</translation>
    </message>
    <message>
        <source>無効</source>
        <translation>Disabled</translation>
    </message>
    <message>
        <source>非対応</source>
        <translation>Not supported</translation>
    </message>
    <message>
        <source>火花点火</source>
        <translation>Spark ignition</translation>
    </message>
    <message>
        <source>圧縮着火</source>
        <translation>Compression ignition</translation>
    </message>
</context>
<context>
    <name>ReplayScreen</name>
    <message>
        <source>ロギングしたデータを再生する場合は「 カーソル 」キー「 →進む 」「 ←戻る 」でスクロール再生してください</source>
        <translation>To replay the logged data, scroll with the cursor keys: → forward, ← back</translation>
    </message>
    <message>
        <source>ログファイル %1 は壊れています。正しくない記録 %2 件を飛ばして再生します</source>
        <translation>Log file %1 is damaged: %2 bad records are left out of the replay</translation>
    </message>
    <message>
        <source>ログファイル %1 には記録がありません</source>
        <translation>Log file %1 holds no records</translation>
    </message>
</context>
<context>
    <name>ReportCommand</name>
    <message>
        <source>内蔵のシミュレーション車両</source>
        <translation>The built-in simulated vehicle</translation>
    </message>
</context>
<context>
    <name>ReportHtmlWriter</name>
    <message>
        <source>ja</source>
        <comment>HTML lang</comment>
        <translation>en</translation>
    </message>
</context>
<context>
    <name>ReportLayout</name>
    <message>
        <source>警告灯 (MIL)</source>
        <translation>Check engine lamp</translation>
    </message>
    <message>
        <source>点灯</source>
        <translation>ON</translation>
    </message>
    <message>
        <source>消灯</source>
        <translation>OFF</translation>
    </message>
    <message>
        <source>記録コード数</source>
        <translation>Stored codes</translation>
    </message>
    <message>
        <source>点火方式</source>
        <translation>Ignition</translation>
    </message>
    <message>
        <source>車台番号 (VIN)</source>
        <translation>Vehicle identification number</translation>
    </message>
    <message>
        <source>キャリブレーション ID</source>
        <translation>Calibration identifiers</translation>
    </message>
    <message>
        <source>CVN</source>
        <translation>Calibration verification numbers</translation>
    </message>
    <message>
        <source>レディネス (コード消去後)</source>
        <translation>Readiness monitors (since codes cleared)</translation>
    </message>
    <message>
        <source>汎用コード (説明なし)</source>
        <translation>Generic code (no description)</translation>
    </message>
    <message>
        <source>メーカー固有コード</source>
        <translation>Manufacturer-specific code</translation>
    </message>
    <message>
        <source>メーカー固有: %1</source>
        <translation>Manufacturer-specific: %1</translation>
    </message>
    <message>
        <source>読み取れず</source>
        <translation>Not read</translation>
    </message>
    <message>
        <source>なし</source>
        <translation>None</translation>
    </message>
    <message>
        <source>OBD-II 診断レポート</source>
        <translation>OBD-II diagnostic report</translation>
    </message>
    <message>
        <source>日時</source>
        <translation>Date and time</translation>
    </message>
    <message>
        <source>プログラム</source>
        <translation>Program</translation>
    </message>
    <message>
        <source>アダプター</source>
        <translation>Adapter</translation>
    </message>
    <message>
        <source>不明</source>
        <translation>Unknown</translation>
    </message>
    <message>
        <source>ECU %1</source>
        <translation>ECU %1</translation>
    </message>
    <message>
        <source>ECU %1 (%2)</source>
        <translation>ECU %1 (%2)</translation>
    </message>
    <message>
        <source>故障コード (記録)</source>
        <translation>Stored trouble codes</translation>
    </message>
    <message>
        <source>故障コード (保留)</source>
        <translation>Pending trouble codes</translation>
    </message>
    <message>
        <source>故障コード (永久)</source>
        <translation>Permanent trouble codes</translation>
    </message>
    <message>
        <source>応答した ECU はありません</source>
        <translation>No ECU answered</translation>
    </message>
    <message>
        <source>ECU がモニターの状態を返しません</source>
        <translation>The ECU does not report its monitors</translation>
    </message>
    <message>
        <source>［シミュレーション］</source>
        <translation> [SIMULATION]</translation>
    </message>
</context>
<context>
    <name>Screen</name>
    <message>
        <source>内蔵のシミュレーション車両のデータです。実車の値ではありません</source>
        <translation>Data of the built-in simulated vehicle, not of a car</translation>
    </message>
    <message>
        <source>シミュレーション</source>
        <translation>SIMULATION</translation>
    </message>
    <message>
        <source>実行したい項目をファンクション キー「 Ｆ １ ～ Ｆ ５ 」から選択してください</source>
        <translation>Choose what to do with function keys F1 to F5</translation>
    </message>
    <message>
        <source>&#x3000;</source>
        <extracomment>What stands between two messages on the bottom line.</extracomment>
        <translation> / </translation>
    </message>
    <message>
        <source>。</source>
        <translation>. </translation>
    </message>
    <message>
        <source>%1。接続を確認してから%2</source>
        <translation>%1. Check the connection, then %2</translation>
    </message>
    <message>
        <source>「 Ｆ ５ 」キーで戻ってください</source>
        <translation>press F5 to go back</translation>
    </message>
</context>
<context>
    <name>SetupFields</name>
    <message>
        <source>センサー電圧（低い値）</source>
        <translation>low sensor voltage</translation>
    </message>
    <message>
        <source>センサー電圧（低い値）の表示値</source>
        <translation>value shown at the low voltage</translation>
    </message>
    <message>
        <source>センサー電圧（高い値）</source>
        <translation>high sensor voltage</translation>
    </message>
    <message>
        <source>センサー電圧（高い値）の表示値</source>
        <translation>value shown at the high voltage</translation>
    </message>
    <message>
        <source>ＣＨ－１&#x3000; A/F</source>
        <translation>CH-1 A/F</translation>
    </message>
    <message>
        <source>ＣＨ－２&#x3000; BOOST</source>
        <translation>CH-2 BOOST</translation>
    </message>
    <message>
        <source>ＣＨ－３ &#x3000;FUEL-P</source>
        <translation>CH-3 FUEL-P</translation>
    </message>
    <message>
        <source>ＣＨ－４&#x3000; VOLT</source>
        <translation>CH-4 VOLT</translation>
    </message>
    <message>
        <source>シリアルポート番号（ｃｏｍ）</source>
        <translation>the serial port number (COM)</translation>
    </message>
    <message>
        <source>「%1」の %2</source>
        <translation>the %2 of %1</translation>
    </message>
    <message>
        <source>%1 の数値が大きすぎます。保存していません</source>
        <translation>Nothing saved: the number in %1 is too large. Correct it and save again</translation>
    </message>
    <message>
        <source>%1 に整数を入力してください。保存していません</source>
        <translation>Nothing saved: %1 takes a whole number. Correct it and save again</translation>
    </message>
    <message>
        <source>%1 は -32768 ～ 32767 の範囲で入力してください。保存していません</source>
        <translation>Nothing saved: %1 is out of range. Enter the adapter&apos;s port number and save again</translation>
    </message>
    <message>
        <source>%1 に数値を入力してください</source>
        <translation>%1 holds no number. Enter one, then press F5 again</translation>
    </message>
    <message>
        <source>%1 の数値が大きすぎます</source>
        <translation>The number in %1 is too large. Correct it, then press F5 again</translation>
    </message>
    <message>
        <source>「%1」の センサー電圧の低い値と高い値が同じです。違う電圧を入力してください</source>
        <translation>%1: the low and high sensor voltages are the same. Enter two different ones, then press F5 again</translation>
    </message>
    <message>
        <source>「%1」の センサー電圧の低い値と高い値が近すぎます。違う電圧を入力してください</source>
        <translation>%1: the low and high sensor voltages are too close. Enter them further apart, then press F5 again</translation>
    </message>
</context>
<context>
    <name>SetupScreen</name>
    <message>
        <source>赤色線</source>
        <translation>Red trace</translation>
    </message>
    <message>
        <source>白色線</source>
        <translation>White trace</translation>
    </message>
    <message>
        <source>緑色線</source>
        <translation>Green trace</translation>
    </message>
    <message>
        <source>黄色線</source>
        <translation>Yellow trace</translation>
    </message>
    <message>
        <source>センサー電圧（低い値）が</source>
        <translation>Low sensor voltage</translation>
    </message>
    <message>
        <source>センサー電圧（高い値）が</source>
        <translation>High sensor voltage</translation>
    </message>
    <message>
        <source>Ｖの場合</source>
        <translation>V reads</translation>
    </message>
    <message>
        <source>と表示する</source>
        <translation>on screen</translation>
    </message>
    <message>
        <source>設定を保存する</source>
        <translation>Save settings</translation>
    </message>
    <message>
        <source>メニューに戻る</source>
        <translation>Back to menu</translation>
    </message>
    <message>
        <source>外部入力（ Ａ／Ｄコンバータ ） と シリアルポート の 環境設定</source>
        <translation>Setup of the analog inputs (A/D converter) and the serial port</translation>
    </message>
    <message>
        <source>シリアルポート番号（ｃｏｍ）</source>
        <translation>Serial port number</translation>
    </message>
    <message>
        <source>に設定する</source>
        <translation>(COM)</translation>
    </message>
    <message>
        <source>シリアルポート番号（ｃｏｍ）及びセンサー出力値を正確に入力してください</source>
        <translation>Enter the serial port number (COM) and the sensor values exactly</translation>
    </message>
    <message>
        <source>設定ファイル ADDATLIST.DAT がありません。表示は使用中の設定です（保存すると作成します）</source>
        <translation>No settings file ADDATLIST.DAT: these are the settings in use. Press &quot;Save settings&quot; to create the file</translation>
    </message>
    <message>
        <source>設定ファイル ADDATLIST.DAT を読めません。表示は使用中の設定です</source>
        <translation>Cannot read the settings file ADDATLIST.DAT: these are the settings in use. Saving writes it anew</translation>
    </message>
    <message>
        <source>設定ファイル ADDATLIST.DAT に書き込めません。保存していません（%1）</source>
        <translation>Nothing saved: ADDATLIST.DAT cannot be written in %1. Make the folder writable and save again</translation>
    </message>
    <message>
        <source>設定を保存しました。シリアルポート番号は次回の起動から有効になります</source>
        <translation>Settings saved. The new port number is used once KORVEL is started again (F5 on the title screen ends it)</translation>
    </message>
    <message>
        <source>設定を保存しました</source>
        <translation>Settings saved</translation>
    </message>
    <message>
        <source>設定を保存しました。シリアルポート番号は START から有効になります</source>
        <translation>Settings saved. The new port number is used from the next F1 (START) on the title screen</translation>
    </message>
    <message>
        <source>設定を保存しました。この起動では指定のポートを使用中です</source>
        <translation>Settings saved. This run keeps the port given with --port</translation>
    </message>
    <message>
        <source>設定を保存しました。この起動では指定のポート %1 を使用中です</source>
        <translation>Settings saved. This run keeps the port %1 given with --port</translation>
    </message>
    <message>
        <source>＝ %1（記憶）</source>
        <translation>= %1 (remembered)</translation>
    </message>
    <message>
        <source>＝ %1（--port）</source>
        <translation>= %1 (--port)</translation>
    </message>
    <message>
        <source>設定を保存しました。記憶したアダプター %1 を使用中です（--forget で解除）</source>
        <translation>Settings saved. The remembered adapter %1 is in use (--forget to drop it)</translation>
    </message>
</context>
<context>
    <name>StartupRefusal</name>
    <message>
        <source>KORVEL を起動できません。

</source>
        <translation>KORVEL cannot start.

</translation>
    </message>
</context>
<context>
    <name>TcpSerialControl</name>
    <message>
        <source>not an address of the form tcp://HOST:PORT</source>
        <translation>not an address of the form tcp://HOST:PORT</translation>
    </message>
    <message>
        <source>no answer within %1 s</source>
        <translation>no answer within %1 s</translation>
    </message>
    <message>
        <source>the adapter closed the connection</source>
        <translation>the adapter closed the connection</translation>
    </message>
</context>
<context>
    <name>TerminationSignals</name>
    <message>
        <source>ファイルサイズの上限（ulimit -f）に達したため終了します</source>
        <translation>The file-size limit (ulimit -f) was reached: ending</translation>
    </message>
</context>
<context>
    <name>TitleScreen</name>
    <message>
        <source>エンジンを始動し故障診断カプラーを接続してから、ファンクション キー「 Ｆ １ 」を押してください</source>
        <translation>Start the engine and connect the diagnostic coupler, then press function key F1</translation>
    </message>
</context>
<context>
    <name>TroubleCodeScreen</name>
    <message>
        <source> 故障診断結果は正常です</source>
        <translation> No trouble codes stored</translation>
    </message>
    <message>
        <source>ＥＣＵが消去を拒否しました（%1）</source>
        <translation>The ECU refused to clear the codes (%1)</translation>
    </message>
    <message>
        <source>。エンジン停止・イグニッションＯＮで「 Ｆ ３ 」キーを押し、再度消去してください</source>
        <translation>. Stop the engine, turn the ignition ON, then press F3 to clear again</translation>
    </message>
    <message>
        <source>ＥＣＵから消去の応答がありません。故障コードを読み直して結果を表示します</source>
        <translation>The ECU did not confirm the clear. Reading the codes again to show whether they were cleared</translation>
    </message>
</context>
<context>
    <name>TroubleCodeTables</name>
    <message>
        <source>Ｔ Ｃ Ｃ Ｓ 制御 ＥＣＵ の 故障診断項目</source>
        <translation>TCCS  ECU  diagnostic trouble codes</translation>
    </message>
    <message>
        <source>Ｔ Ｒ Ｃ 制御 ＥＣＵ の 故障診断項目</source>
        <translation>TRC  ECU  diagnostic trouble codes</translation>
    </message>
    <message>
        <source>Ｅ Ｃ Ｔ 制御 ＥＣＵ の 故障診断項目</source>
        <translation>ECT  ECU  diagnostic trouble codes</translation>
    </message>
    <message>
        <source>Ａ Ｕ Ｔ Ｏ - Ｃ Ｒ Ｕ Ｉ Ｓ Ｅ 制御 ＥＣＵ の 故障診断項目</source>
        <translation>AUTO-CRUISE  ECU  diagnostic trouble codes</translation>
    </message>
</context>
<context>
    <name>TroubleCodeTexts</name>
    <message>
        <source> P0100 ｴｱﾌﾛﾒｰﾀｰ系統</source>
        <translation> P0100 Mass or volume air flow circuit</translation>
    </message>
    <message>
        <source> P0102 ｴｱﾌﾛﾒｰﾀｰ系統</source>
        <translation> P0102 Mass or volume air flow circuit low input</translation>
    </message>
    <message>
        <source> P0103 ｴｱﾌﾛﾒｰﾀｰ系統</source>
        <translation> P0103 Mass or volume air flow circuit high input</translation>
    </message>
    <message>
        <source> P0105 圧力ｾﾝｻｰ系統</source>
        <translation> P0105 MAP/BARO circuit</translation>
    </message>
    <message>
        <source> P0106 圧力ｾﾝｻｰ系統(ﾚﾝｼﾞ外ﾚ)</source>
        <translation> P0106 MAP/BARO circuit range/performance</translation>
    </message>
    <message>
        <source> P0110 吸気温ｾﾝｻｰ系統</source>
        <translation> P0110 Intake air temp. circuit</translation>
    </message>
    <message>
        <source> P0115 水温ｾﾝｻｰ系統</source>
        <translation> P0115 Engine coolant temp. circuit</translation>
    </message>
    <message>
        <source> P0120 ｽﾛｯﾄﾙｾﾝｻｰ系統</source>
        <translation> P0120 TP sensor/switch A circuit</translation>
    </message>
    <message>
        <source> P0121 ｽﾛｯﾄﾙｾﾝｻｰ(ﾚﾝｼﾞ外ﾚ)</source>
        <translation> P0121 TP sensor/switch A circuit range/performance</translation>
    </message>
    <message>
        <source> P0125 F/B異常</source>
        <translation> P0125 Insufficient coolant temp. for closed loop fuel control</translation>
    </message>
    <message>
        <source> P0130 O2ｾﾝｻｰ系統B1S1</source>
        <translation> P0130 O2 sensor circuit (bank 1 sensor 1)</translation>
    </message>
    <message>
        <source> P0135 O2ｾﾝｻｰﾋｰﾀｰ系統B1S1</source>
        <translation> P0135 O2 sensor heater circuit (bank 1 sensor 1)</translation>
    </message>
    <message>
        <source> P0136 O2ｾﾝｻｰ系統B1S2</source>
        <translation> P0136 O2 sensor circuit (bank 1 sensor 2)</translation>
    </message>
    <message>
        <source> P0141 O2ｾﾝｻｰﾋｰﾀｰ系統B1S2</source>
        <translation> P0141 O2 sensor heater circuit (bank 1 sensor 2)</translation>
    </message>
    <message>
        <source> P0142 O2ｾﾝｻｰ系統B1S3</source>
        <translation> P0142 O2 sensor circuit (bank 1 sensor 3)</translation>
    </message>
    <message>
        <source> P0147 O2ｾﾝｻｰﾋｰﾀｰ系統B1S3</source>
        <translation> P0147 O2 sensor heater circuit (bank 1 sensor 3)</translation>
    </message>
    <message>
        <source> P0150 O2ｾﾝｻｰ系統B2S1</source>
        <translation> P0150 O2 sensor circuit (bank 2 sensor 1)</translation>
    </message>
    <message>
        <source> P0155 O2ｾﾝｻｰﾋｰﾀｰ系統B2S1</source>
        <translation> P0155 O2 sensor heater circuit (bank 2 sensor 1)</translation>
    </message>
    <message>
        <source> P0156 O2ｾﾝｻｰ系統B2S2</source>
        <translation> P0156 O2 sensor circuit (bank 2 sensor 2)</translation>
    </message>
    <message>
        <source> P0159 O2ｾﾝｻｰ系統B2S2</source>
        <translation> P0159 O2 sensor circuit slow response (bank 2 sensor 2)</translation>
    </message>
    <message>
        <source> P0161 O2ｾﾝｻｰﾋｰﾀｰ系統B2S2</source>
        <translation> P0161 O2 sensor heater circuit (bank 2 sensor 2)</translation>
    </message>
    <message>
        <source> P0162 O2ｾﾝｻｰ系統B2S3</source>
        <translation> P0162 O2 sensor circuit (bank 2 sensor 3)</translation>
    </message>
    <message>
        <source> P0167 O2ｾﾝｻｰﾋｰﾀｰ系統B2S3</source>
        <translation> P0167 O2 sensor heater circuit (bank 2 sensor 3)</translation>
    </message>
    <message>
        <source> P0171 ﾘｰﾝ異常(Bank1)</source>
        <translation> P0171 System too lean (bank 1)</translation>
    </message>
    <message>
        <source> P0174 ﾘｰﾝ異常(Bank2)</source>
        <translation> P0174 System too lean (bank 2)</translation>
    </message>
    <message>
        <source> P0180 燃温ｾﾝｻｰ信号系統</source>
        <translation> P0180 Fuel temp. sensor A circuit</translation>
    </message>
    <message>
        <source> P0190 燃圧ｾﾝｻｰ系統</source>
        <translation> P0190 Fuel rail pressure sensor circuit</translation>
    </message>
    <message>
        <source> P0191 燃圧ｼｽﾃﾑ異常</source>
        <translation> P0191 Fuel rail pressure sensor circuit range/performance</translation>
    </message>
    <message>
        <source> P0300 触媒加熱警報</source>
        <translation> P0300 Random/multiple cylinder misfire detected</translation>
    </message>
    <message>
        <source> P0301 触媒加熱警報(#1気筒)</source>
        <translation> P0301 Cylinder 1 misfire detected</translation>
    </message>
    <message>
        <source> P0302 触媒加熱警報(#2気筒)</source>
        <translation> P0302 Cylinder 2 misfire detected</translation>
    </message>
    <message>
        <source> P0303 触媒加熱警報(#3気筒)</source>
        <translation> P0303 Cylinder 3 misfire detected</translation>
    </message>
    <message>
        <source> P0304 触媒加熱警報(#4気筒)</source>
        <translation> P0304 Cylinder 4 misfire detected</translation>
    </message>
    <message>
        <source> P0305 触媒加熱警報(#5気筒)</source>
        <translation> P0305 Cylinder 5 misfire detected</translation>
    </message>
    <message>
        <source> P0306 触媒加熱警報(#6気筒)</source>
        <translation> P0306 Cylinder 6 misfire detected</translation>
    </message>
    <message>
        <source> P0307 触媒加熱警報(#7気筒)</source>
        <translation> P0307 Cylinder 7 misfire detected</translation>
    </message>
    <message>
        <source> P0308 触媒加熱警報(#8気筒)</source>
        <translation> P0308 Cylinder 8 misfire detected</translation>
    </message>
    <message>
        <source> P0325 ﾉｯｸｾﾝｻｰ系統1</source>
        <translation> P0325 Knock sensor 1 circuit (bank 1 or single sensor)</translation>
    </message>
    <message>
        <source> P0330 ﾉｯｸｾﾝｻｰ系統2</source>
        <translation> P0330 Knock sensor 2 circuit (bank 2)</translation>
    </message>
    <message>
        <source> P0335 回転信号系統2</source>
        <translation> P0335 Crankshaft position sensor A circuit</translation>
    </message>
    <message>
        <source> P0340 回転信号系統1</source>
        <translation> P0340 Camshaft position sensor circuit</translation>
    </message>
    <message>
        <source> P0401 EGRｼｽﾃﾑ異常</source>
        <translation> P0401 Exhaust gas recirculation flow insufficient detected</translation>
    </message>
    <message>
        <source> P0403 EGR系統</source>
        <translation> P0403 Exhaust gas recirculation circuit</translation>
    </message>
    <message>
        <source> P0500 車速ｾﾝｻｰ系統</source>
        <translation> P0500 Vehicle speed sensor</translation>
    </message>
    <message>
        <source> P0505 ISCV系統</source>
        <translation> P0505 Idle control system</translation>
    </message>
    <message>
        <source> P0550 PS圧力ｾﾝｻｰ(断検)</source>
        <translation> P0550 Power steering pressure sensor circuit</translation>
    </message>
    <message>
        <source> P0605 内部IC系統</source>
        <translation> P0605 Internal control module read only memory (ROM) error</translation>
    </message>
    <message>
        <source> P0710 油温ｾﾝｻｰ系統</source>
        <translation> P0710 Transmission fluid temp. sensor circuit</translation>
    </message>
    <message>
        <source> P0715 NC0回転数ｾﾝｻｰ系統</source>
        <translation> P0715 Input/turbine speed sensor circuit</translation>
    </message>
    <message>
        <source> P0725 NE通信線</source>
        <translation> P0725 Engine speed input circuit</translation>
    </message>
    <message>
        <source> P0740 ECT-CPU異常</source>
        <translation> P0740 Torque converter clutch circuit</translation>
    </message>
    <message>
        <source> P0753 S1ｿﾚﾉｲﾄﾞ系統</source>
        <translation> P0753 Shift solenoid A electrical</translation>
    </message>
    <message>
        <source> P0758 S2ｿﾚﾉｲﾄﾞ系統</source>
        <translation> P0758 Shift solenoid B electrical</translation>
    </message>
    <message>
        <source> P0760 S3ｿﾚﾉｲﾄﾞ系統</source>
        <translation> P0760 Shift solenoid C</translation>
    </message>
    <message>
        <source> P0763 S3ｿﾚﾉｲﾄﾞ系統</source>
        <translation> P0763 Shift solenoid C electrical</translation>
    </message>
    <message>
        <source> P0768 S4ｿﾚﾉｲﾄﾞ系統</source>
        <translation> P0768 Shift solenoid D electrical</translation>
    </message>
    <message>
        <source> P0773 SLｿﾚﾉｲﾄﾞ系統</source>
        <translation> P0773 Shift solenoid E electrical</translation>
    </message>
    <message>
        <source> P1100 大気圧ｾﾝｻｰ系統</source>
        <translation> P1100 Barometric pressure sensor circuit</translation>
    </message>
    <message>
        <source> P1105 燃焼圧ｾﾝｻｰ系統</source>
        <translation> P1105 Combustion pressure sensor circuit</translation>
    </message>
    <message>
        <source> P1110 CCOｾﾝｻｰ(断線)</source>
        <translation> P1110 CCO sensor open circuit</translation>
    </message>
    <message>
        <source> P1111 CCOｾﾝｻｰ(ｼｮｰﾄ)</source>
        <translation> P1111 CCO sensor short circuit</translation>
    </message>
    <message>
        <source> P1115 吸気温ｾﾝｻｰ系統(ｲﾝﾏﾆ)</source>
        <translation> P1115 Intake air temp. sensor circuit (intake manifold)</translation>
    </message>
    <message>
        <source> P1120 ｱｸｾﾙｾﾝｻｰ(断線)</source>
        <translation> P1120 APP sensor open circuit</translation>
    </message>
    <message>
        <source> P1121 ｱｸｾﾙｾﾝｻｰ(ﾚﾝｼﾞ外ﾚ)</source>
        <translation> P1121 APP sensor range/performance</translation>
    </message>
    <message>
        <source> P1122 ｱｸｾﾙ全閉SW-ON故障</source>
        <translation> P1122 APP idle switch stuck ON</translation>
    </message>
    <message>
        <source> P1123 ｱｸｾﾙ全閉SW-OFF故障</source>
        <translation> P1123 APP idle switch stuck OFF</translation>
    </message>
    <message>
        <source> P1125 ｽﾛｯﾄﾙﾓｰﾀｰ異常</source>
        <translation> P1125 Throttle motor fault</translation>
    </message>
    <message>
        <source> P1126 電ｽﾛ用電磁ｸﾗｯﾁ異常</source>
        <translation> P1126 Electronic throttle magnetic clutch fault</translation>
    </message>
    <message>
        <source> P1127 ｽﾛｯﾄﾙﾘﾚｰ異常</source>
        <translation> P1127 Throttle relay fault</translation>
    </message>
    <message>
        <source> P1128 ｽﾛｯﾄﾙﾎﾞﾃﾞｨｰﾒｶ異常</source>
        <translation> P1128 Throttle body mechanical fault</translation>
    </message>
    <message>
        <source> P1129 電子ｽﾛｯﾄﾙｼｽﾃﾑ異常</source>
        <translation> P1129 Electronic throttle system fault</translation>
    </message>
    <message>
        <source> P1130 A/FｾﾝｻｰB1S1断線</source>
        <translation> P1130 A/F sensor open circuit (bank 1 sensor 1)</translation>
    </message>
    <message>
        <source> P1133 A/FｾﾝｻｰB1S1応答性</source>
        <translation> P1133 A/F sensor slow response (bank 1 sensor 1)</translation>
    </message>
    <message>
        <source> P1135 A/FｾﾝｻｰﾋｰﾀｰB1S1</source>
        <translation> P1135 A/F sensor heater circuit (bank 1 sensor 1)</translation>
    </message>
    <message>
        <source> P1150 A/FｾﾝｻｰB2S1断線</source>
        <translation> P1150 A/F sensor open circuit (bank 2 sensor 1)</translation>
    </message>
    <message>
        <source> P1153 A/FｾﾝｻｰB2S1応答性</source>
        <translation> P1153 A/F sensor slow response (bank 2 sensor 1)</translation>
    </message>
    <message>
        <source> P1155 A/FｾﾝｻｰﾋｰﾀｰB2S1</source>
        <translation> P1155 A/F sensor heater circuit (bank 2 sensor 1)</translation>
    </message>
    <message>
        <source> P1200 ﾌｭｰｴﾙﾎﾟﾝﾌﾟ系統</source>
        <translation> P1200 Fuel pump circuit</translation>
    </message>
    <message>
        <source> P1202 ﾌｭｰｴﾙﾎﾟﾝﾌﾟ系統2</source>
        <translation> P1202 Fuel pump circuit 2</translation>
    </message>
    <message>
        <source> P1205 電動ｴｱｰﾎﾟﾝﾌﾟ系統</source>
        <translation> P1205 Electric air pump circuit</translation>
    </message>
    <message>
        <source> P1210 ｻﾌﾞｲﾝｼﾞｪｸﾀｰ系統</source>
        <translation> P1210 Sub-injector circuit</translation>
    </message>
    <message>
        <source> P1215 ECU異常</source>
        <translation> P1215 ECU fault</translation>
    </message>
    <message>
        <source> P1220 進角制御系統</source>
        <translation> P1220 Timing advance control circuit</translation>
    </message>
    <message>
        <source> P1221 ﾍﾞﾝﾁｭﾘｰ制御系統</source>
        <translation> P1221 Venturi control circuit</translation>
    </message>
    <message>
        <source> P1222 ｽﾛｯﾄﾙﾓｰﾀｰ系統</source>
        <translation> P1222 Throttle motor circuit</translation>
    </message>
    <message>
        <source> P1225 ｽﾋﾟﾙﾊﾞﾙﾌﾞ系統</source>
        <translation> P1225 Spill valve circuit</translation>
    </message>
    <message>
        <source> P1230 ﾍﾞﾝﾁｭﾘｰ開度ｾﾝｻｰ信号系統</source>
        <translation> P1230 Venturi opening sensor circuit</translation>
    </message>
    <message>
        <source> P1235 高圧ﾌｭｰｴﾙﾎﾟﾝﾌﾟ系統</source>
        <translation> P1235 High-pressure fuel pump circuit</translation>
    </message>
    <message>
        <source> P1300 ｲｸﾞﾅｲﾀｰ1系統</source>
        <translation> P1300 Igniter 1 circuit</translation>
    </message>
    <message>
        <source> P1301 失火検出第1気筒</source>
        <translation> P1301 Misfire detected, cylinder 1</translation>
    </message>
    <message>
        <source> P1302 失火検出第2気筒</source>
        <translation> P1302 Misfire detected, cylinder 2</translation>
    </message>
    <message>
        <source> P1303 失火検出第3気筒</source>
        <translation> P1303 Misfire detected, cylinder 3</translation>
    </message>
    <message>
        <source> P1304 失火検出第4気筒</source>
        <translation> P1304 Misfire detected, cylinder 4</translation>
    </message>
    <message>
        <source> P1305 ｲｸﾞﾅｲﾀｰ2系統</source>
        <translation> P1305 Igniter 2 circuit</translation>
    </message>
    <message>
        <source> P1306 ION断線検出2</source>
        <translation> P1306 Ion sensing open circuit 2</translation>
    </message>
    <message>
        <source> P1310 ｲｸﾞﾅｲﾀｰ3系統</source>
        <translation> P1310 Igniter 3 circuit</translation>
    </message>
    <message>
        <source> P1311 ION断線検出3</source>
        <translation> P1311 Ion sensing open circuit 3</translation>
    </message>
    <message>
        <source> P1315 ｲｸﾞﾅｲﾀｰ4系統</source>
        <translation> P1315 Igniter 4 circuit</translation>
    </message>
    <message>
        <source> P1316 ION断線検出4</source>
        <translation> P1316 Ion sensing open circuit 4</translation>
    </message>
    <message>
        <source> P1320 ｲｸﾞﾅｲﾀｰ5系統</source>
        <translation> P1320 Igniter 5 circuit</translation>
    </message>
    <message>
        <source> P1325 ｲｸﾞﾅｲﾀｰ6系統</source>
        <translation> P1325 Igniter 6 circuit</translation>
    </message>
    <message>
        <source> P1330 ｲｸﾞﾅｲﾀｰ7系統</source>
        <translation> P1330 Igniter 7 circuit</translation>
    </message>
    <message>
        <source> P1335 ｸﾗﾝｸ角ｾﾝｻｰ系統(瞬断)</source>
        <translation> P1335 Crankshaft position sensor circuit (intermittent)</translation>
    </message>
    <message>
        <source> P1340 ｲｸﾞﾅｲﾀｰ8系統</source>
        <translation> P1340 Igniter 8 circuit</translation>
    </message>
    <message>
        <source> P1345 VVTｾﾝｻｰ系統</source>
        <translation> P1345 VVT sensor circuit</translation>
    </message>
    <message>
        <source> P1346 VVTｾﾝｻｰ(ﾚﾝｼﾞ外ﾚ)</source>
        <translation> P1346 VVT sensor range/performance</translation>
    </message>
    <message>
        <source> P1349 VVT制御</source>
        <translation> P1349 VVT control</translation>
    </message>
    <message>
        <source> P1350 VVTｾﾝｻｰ2系統</source>
        <translation> P1350 VVT sensor 2 circuit</translation>
    </message>
    <message>
        <source> P1351 VVTｾﾝｻｰ2(ﾚﾝｼﾞ外ﾚ)</source>
        <translation> P1351 VVT sensor 2 range/performance</translation>
    </message>
    <message>
        <source> P1354 VVT2制御</source>
        <translation> P1354 VVT 2 control</translation>
    </message>
    <message>
        <source> P1355 ﾌﾟﾗｸﾞｸｽﾌﾞﾘ(#1気筒)</source>
        <translation> P1355 Spark plug fouled (cylinder 1)</translation>
    </message>
    <message>
        <source> P1356 ﾌﾟﾗｸﾞｸｽﾌﾞﾘ(#2気筒)</source>
        <translation> P1356 Spark plug fouled (cylinder 2)</translation>
    </message>
    <message>
        <source> P1357 ﾌﾟﾗｸﾞｸｽﾌﾞﾘ(#3気筒)</source>
        <translation> P1357 Spark plug fouled (cylinder 3)</translation>
    </message>
    <message>
        <source> P1358 ﾌﾟﾗｸﾞｸｽﾌﾞﾘ(#4気筒)</source>
        <translation> P1358 Spark plug fouled (cylinder 4)</translation>
    </message>
    <message>
        <source> P1359 ﾌﾟﾗｸﾞｸｽﾌﾞﾘ(#5気筒)</source>
        <translation> P1359 Spark plug fouled (cylinder 5)</translation>
    </message>
    <message>
        <source> P1360 ﾌﾟﾗｸﾞｸｽﾌﾞﾘ(#6気筒)</source>
        <translation> P1360 Spark plug fouled (cylinder 6)</translation>
    </message>
    <message>
        <source> P1361 ﾌﾟﾗｸﾞｸｽﾌﾞﾘ(#7気筒)</source>
        <translation> P1361 Spark plug fouled (cylinder 7)</translation>
    </message>
    <message>
        <source> P1362 ﾌﾟﾗｸﾞｸｽﾌﾞﾘ(#8気筒)</source>
        <translation> P1362 Spark plug fouled (cylinder 8)</translation>
    </message>
    <message>
        <source> P1400 ｻﾌﾞｽﾛｯﾄﾙｾﾝｻｰ系統</source>
        <translation> P1400 Sub-throttle sensor circuit</translation>
    </message>
    <message>
        <source> P1405 ﾀｰﾎﾞﾌﾟﾚｯｼｬｰｾﾝｻｰ系統</source>
        <translation> P1405 Turbo pressure sensor circuit</translation>
    </message>
    <message>
        <source> P1410 ﾘﾌﾄｾﾝｻｰ系統</source>
        <translation> P1410 Lift sensor circuit</translation>
    </message>
    <message>
        <source> P1415 SCV開度ｾﾝｻｰ系統</source>
        <translation> P1415 SCV opening sensor circuit</translation>
    </message>
    <message>
        <source> P1416 SCVｼｽﾃﾑ異常</source>
        <translation> P1416 SCV system fault</translation>
    </message>
    <message>
        <source> P1420 吸気絞リ系統</source>
        <translation> P1420 Intake throttle circuit</translation>
    </message>
    <message>
        <source> P1510 過給圧異常</source>
        <translation> P1510 Boost pressure fault</translation>
    </message>
    <message>
        <source> P1515 ｲﾝﾀｰｸｰﾗｰ系統異常</source>
        <translation> P1515 Intercooler system fault</translation>
    </message>
    <message>
        <source> P1520 ｸﾙｺﾝSTPﾗﾝﾌﾟSW異常</source>
        <translation> P1520 Cruise control stop lamp switch fault</translation>
    </message>
    <message>
        <source> P1565 ｸﾙｺﾝSW異常</source>
        <translation> P1565 Cruise control switch fault</translation>
    </message>
    <message>
        <source> P1566 ｸﾙｰｽﾞｼｽﾃﾑ異常</source>
        <translation> P1566 Cruise control system fault</translation>
    </message>
    <message>
        <source> P1570 ﾚｰｻﾞｰｾﾝｻｰ異常</source>
        <translation> P1570 Laser radar sensor fault</translation>
    </message>
    <message>
        <source> P1571 ﾚｰｻﾞｰｾﾝｻｰ汚ﾚ</source>
        <translation> P1571 Laser radar sensor dirty</translation>
    </message>
    <message>
        <source> P1572 ﾚｰｻﾞｰｾﾝｻｰ光軸ｽﾞﾚ</source>
        <translation> P1572 Laser radar sensor misaligned</translation>
    </message>
    <message>
        <source> P1575 警報ﾌﾞｻﾞｰ異常</source>
        <translation> P1575 Warning buzzer fault</translation>
    </message>
    <message>
        <source> P1605 KCS制御系統</source>
        <translation> P1605 KCS control circuit</translation>
    </message>
    <message>
        <source> P1610 CPS制御系統</source>
        <translation> P1610 CPS control circuit</translation>
    </message>
    <message>
        <source> P1611 内部IC系統1</source>
        <translation> P1611 Internal IC circuit 1</translation>
    </message>
    <message>
        <source> P1612 内部IC系統2</source>
        <translation> P1612 Internal IC circuit 2</translation>
    </message>
    <message>
        <source> P1615 車間制御ECU通信異常1</source>
        <translation> P1615 Distance control ECU communication fault 1</translation>
    </message>
    <message>
        <source> P1616 車間制御ECU通信異常2</source>
        <translation> P1616 Distance control ECU communication fault 2</translation>
    </message>
    <message>
        <source> P1617 車間制御ECU異常</source>
        <translation> P1617 Distance control ECU fault</translation>
    </message>
    <message>
        <source> P1618 ﾚｰｻﾞｰｾﾝｻｰ通信異常1</source>
        <translation> P1618 Laser radar sensor communication fault 1</translation>
    </message>
    <message>
        <source> P1619 ﾚｰｻﾞｰｾﾝｻｰ通信異常2</source>
        <translation> P1619 Laser radar sensor communication fault 2</translation>
    </message>
    <message>
        <source> P1620 ECT-ECU異常</source>
        <translation> P1620 ECT ECU fault 1</translation>
    </message>
    <message>
        <source> P1625 ECT-ECU異常</source>
        <translation> P1625 ECT ECU fault 2</translation>
    </message>
    <message>
        <source> P1626 ECT-ECU異常</source>
        <translation> P1626 ECT ECU fault 3</translation>
    </message>
    <message>
        <source> P1627 ECT-ECU異常</source>
        <translation> P1627 ECT ECU fault 4</translation>
    </message>
    <message>
        <source> P1630 VSC-EFI通信異常1(TRC-ECU異常)</source>
        <translation> P1630 VSC-EFI communication fault 1 (TRC ECU fault)</translation>
    </message>
    <message>
        <source> P1631 VSC-EFI通信異常2</source>
        <translation> P1631 VSC-EFI communication fault 2</translation>
    </message>
    <message>
        <source> P1632 ｽﾃｱﾘﾝｸﾞｾﾝｻｰ異常</source>
        <translation> P1632 Steering sensor fault</translation>
    </message>
    <message>
        <source> P1633 ECU電子ｽﾛｯﾄﾙ回路異常</source>
        <translation> P1633 ECU electronic throttle circuit fault</translation>
    </message>
    <message>
        <source> P1635 可変容量A/C異常</source>
        <translation> P1635 Variable-displacement A/C fault</translation>
    </message>
    <message>
        <source> P1640 左右EFI間通信異常1</source>
        <translation> P1640 Left-right EFI communication fault 1</translation>
    </message>
    <message>
        <source> P1641 左右EFI間通信異常2</source>
        <translation> P1641 Left-right EFI communication fault 2</translation>
    </message>
    <message>
        <source> P1645 BODY-ECU異常</source>
        <translation> P1645 Body ECU fault</translation>
    </message>
    <message>
        <source> P1653 SCVﾓｰﾀｰ系統</source>
        <translation> P1653 SCV motor circuit</translation>
    </message>
    <message>
        <source> P1656 OCV系統</source>
        <translation> P1656 OCV circuit</translation>
    </message>
    <message>
        <source> P1663 OCVNo.2系統</source>
        <translation> P1663 OCV 2 circuit</translation>
    </message>
    <message>
        <source> P1670 ﾎﾟﾝﾌﾟROM系統</source>
        <translation> P1670 Pump ROM circuit</translation>
    </message>
    <message>
        <source> P1700 車速ｾﾝｻｰ系統(SP2)</source>
        <translation> P1700 Vehicle speed sensor circuit (SP2)</translation>
    </message>
    <message>
        <source> P1705 NC2回転数ｾﾝｻｰ系統</source>
        <translation> P1705 NC2 speed sensor circuit</translation>
    </message>
    <message>
        <source> P1710 ｽﾃｱﾘﾝｸﾞｾﾝｻｰ系統</source>
        <translation> P1710 Steering sensor circuit</translation>
    </message>
    <message>
        <source> P1715 後輪ｾﾝｻｰ系統</source>
        <translation> P1715 Rear wheel sensor circuit</translation>
    </message>
    <message>
        <source> P1720 DCｸﾗｯﾁ強制解除</source>
        <translation> P1720 Direct clutch forced release</translation>
    </message>
    <message>
        <source> P1725 ﾀｰﾋﾞﾝ回転数ｾﾝｻｰ系統</source>
        <translation> P1725 Turbine speed sensor circuit</translation>
    </message>
    <message>
        <source> P1730 ｶｳﾝﾀｰｷﾞｱ回転数ｾﾝｻｰ系統</source>
        <translation> P1730 Counter gear speed sensor circuit</translation>
    </message>
    <message>
        <source> P1735 FR車輪速ｾﾝｻｰ系統</source>
        <translation> P1735 Front right wheel speed sensor circuit</translation>
    </message>
    <message>
        <source> P1740 FL車輪速ｾﾝｻｰ系統</source>
        <translation> P1740 Front left wheel speed sensor circuit</translation>
    </message>
    <message>
        <source> P1753 S4ｿﾚﾉｲﾄﾞ系統</source>
        <translation> P1753 S4 solenoid circuit</translation>
    </message>
    <message>
        <source> P1755 L/U制御ﾘﾆｱSOL系統</source>
        <translation> P1755 Lock-up control linear solenoid circuit</translation>
    </message>
    <message>
        <source> P1760 ﾗｲﾝ圧ｱｯﾌﾟSOL系統</source>
        <translation> P1760 Line pressure up solenoid circuit</translation>
    </message>
    <message>
        <source> P1765 係合圧制御ﾘﾆｱSOL系統</source>
        <translation> P1765 Engagement pressure control linear solenoid circuit</translation>
    </message>
    <message>
        <source> P1770 4WDSD1ﾃﾞﾌﾛｯｸSOL系統</source>
        <translation> P1770 4WD SD1 differential lock solenoid circuit</translation>
    </message>
    <message>
        <source> P1775 4WDSD2ﾃﾞﾌﾛｯｸSOL系統</source>
        <translation> P1775 4WD SD2 differential lock solenoid circuit</translation>
    </message>
    <message>
        <source> P1780 T/MｺﾝﾄﾛｰﾙSW不良</source>
        <translation> P1780 Transmission control switch fault</translation>
    </message>
    <message>
        <source> P1793 STｿﾚﾉｲﾄﾞ系統</source>
        <translation> P1793 ST solenoid circuit</translation>
    </message>
    <message>
        <source> P1800 AT油圧制御系異常</source>
        <translation> P1800 A/T hydraulic control system fault</translation>
    </message>
    <message>
        <source> P1810 ﾄﾙｸ制御通信不良</source>
        <translation> P1810 Torque control communication fault</translation>
    </message>
    <message>
        <source> B2785 ｲﾓﾋﾞﾗｲｻﾞｰ IG-SW-ON異常</source>
        <translation> B2785 Immobilizer: ignition switch ON fault</translation>
    </message>
    <message>
        <source> B2786 ｲﾓﾋﾞﾗｲｻﾞｰ IG-SW-OFF異常</source>
        <translation> B2786 Immobilizer: ignition switch OFF fault</translation>
    </message>
    <message>
        <source> B2791 ｲﾓﾋﾞﾗｲｻﾞｰ KEY-SW-OFF異常</source>
        <translation> B2791 Immobilizer: key switch OFF fault</translation>
    </message>
    <message>
        <source> B2795 ｲﾓﾋﾞﾗｲｻﾞｰ 誤ｷｰ判定</source>
        <translation> B2795 Immobilizer: wrong key</translation>
    </message>
    <message>
        <source> B2796 ｲﾓﾋﾞﾗｲｻﾞｰ 通信線異常ｺｰﾄﾞ無</source>
        <translation> B2796 Immobilizer: communication line fault (no code)</translation>
    </message>
    <message>
        <source> B2797 ｲﾓﾋﾞﾗｲｻﾞｰ 通信線異常BCC異常</source>
        <translation> B2797 Immobilizer: communication line fault (BCC error)</translation>
    </message>
    <message>
        <source> B2798 ｲﾓﾋﾞﾗｲｻﾞｰ 通信線異常BCC以外</source>
        <translation> B2798 Immobilizer: communication line fault (not BCC)</translation>
    </message>
    <message>
        <source> B2799 ｲﾓﾋﾞﾗｲｻﾞｰ 2線式別体</source>
        <translation> B2799 Immobilizer: 2-wire type, separate unit</translation>
    </message>
</context>
<context>
    <name>VehicleScreen</name>
    <message>
        <source>車両情報とレディネス（全 ＥＣＵ）</source>
        <translation>Vehicle information and readiness (every ECU)</translation>
    </message>
</context>
</TS>
