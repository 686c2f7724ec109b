<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>ChannelCard</name>
    <message>
        <source>Tone</source>
        <translation>トーン</translation>
    </message>
    <message>
        <source>Ch</source>
        <translation>CH</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Receive</source>
        <translation>受信</translation>
    </message>
    <message>
        <source>Transmit</source>
        <translation>送信</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>ステップ</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>モード</translation>
    </message>
    <message>
        <source>Lock Out</source>
        <translation>スキップ</translation>
    </message>
</context>
<context>
    <name>ChannelCardPrinter</name>
    <message>
        <source>Page %1 of %2</source>
        <translation>%1 / %2 ページ</translation>
    </message>
</context>
<context>
    <name>ChannelMerge</name>
    <message>
        <source>row %1 (Location %2) -&gt; channel %3</source>
        <translation>行 %1 (Location %2) -&gt; チャンネル %3</translation>
    </message>
    <message>
        <source>row %1 (Location %2): no empty channel left</source>
        <translation>行 %1 (Location %2): 空きチャンネルがありません</translation>
    </message>
    <message>
        <source>row %1 (Location %2): no channel left after channel %3</source>
        <translation>行 %1 (Location %2): チャンネル %3 の後にチャンネルがありません</translation>
    </message>
    <message>
        <source>row %1 (Location %2): not one of the %3 memory channels</source>
        <translation>行 %1 (Location %2): %3 メモリーチャンネルの範囲外です</translation>
    </message>
    <message>
        <source>Nothing imported: channel %1 is not one of the %2 memory channels.</source>
        <translation>インポートしませんでした: チャンネル %1 は %2 メモリーチャンネルの範囲外です。</translation>
    </message>
    <message>
        <source>Nothing imported: inserting %1 channel(s) at channel %2 would push %3 used channel(s) off the end of the %4 memory channels, the first of them channel %5.</source>
        <translation>インポートしませんでした: チャンネル %2 に %1 チャンネルを挿入すると、使用中の %3 チャンネル (最初はチャンネル %5) が %4 メモリーチャンネルの末尾から押し出されます。</translation>
    </message>
    <message>
        <source>Channel names are not imported: a 200-channel radio keeps no names.</source>
        <translation>チャンネル名はインポートされません: 200 チャンネルの無線機は名前を保持しません。</translation>
    </message>
    <message>
        <source>the channel holds bytes no channel has</source>
        <translation>チャンネルにチャンネルとして無効なバイトがあります</translation>
    </message>
    <message>
        <source>row %1 (Location %2): %3; skipped</source>
        <translation>行 %1 (Location %2): %3; スキップしました</translation>
    </message>
</context>
<context>
    <name>Compare</name>
    <message>
        <source>The radio holds the same as the file.</source>
        <translation>無線機の内容はファイルと同じです。</translation>
    </message>
</context>
<context>
    <name>Grids</name>
    <message>
        <source>ch.</source>
        <translation>CH</translation>
    </message>
    <message>
        <source>Rx(Tx)Freq.</source>
        <translation>受信(送信)周波数</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Band</source>
        <translation>バンド</translation>
    </message>
    <message>
        <source>Freq.</source>
        <translation>周波数</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>番号</translation>
    </message>
    <message>
        <source>DTMF Code</source>
        <translation>DTMFコード</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Invalid channel Number.</source>
        <translation>チャンネル番号が正しくありません。</translation>
    </message>
    <message>
        <source>Please check and try again.</source>
        <translation>確認して、もう一度やり直してください。</translation>
    </message>
    <message>
        <source>The frequency has been rounded to the nearest appropriate frequency.</source>
        <translation>周波数を最も近い設定可能な周波数に丸めました。</translation>
    </message>
    <message>
        <source>Invalid character.</source>
        <translation>使用できない文字です。</translation>
    </message>
    <message>
        <source>You changed the model.</source>
        <translation>機種を変更しました。</translation>
    </message>
    <message>
        <source>The date will be cleared.</source>
        <translation>データは消去されます。</translation>
    </message>
    <message>
        <source>Incorrect File Type.</source>
        <translation>ファイルの種類が正しくありません。</translation>
    </message>
    <message>
        <source>Data has been changed.</source>
        <translation>データが変更されています。</translation>
    </message>
    <message>
        <source>Do you want to save the changes ?</source>
        <translation>変更を保存しますか？</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>読み込み</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>書き込み</translation>
    </message>
    <message>
        <source>Reading the data from the transceiver.</source>
        <translation>無線機からデータを読み込んでいます。</translation>
    </message>
    <message>
        <source>Writing data to the transceiver.</source>
        <translation>無線機にデータを書き込んでいます。</translation>
    </message>
    <message>
        <source>Communication timeout error.</source>
        <translation>通信タイムアウトエラーです。</translation>
    </message>
    <message>
        <source>The transceiver is no suppored with this software.</source>
        <translation>この無線機はこのソフトウェアでは使用できません。</translation>
    </message>
    <message>
        <source>Please confirm the transceiver mode name.</source>
        <translation>無線機の機種名を確認してください。</translation>
    </message>
    <message>
        <source>The market code selected in this software does not </source>
        <translation>このソフトウェアで選択した仕向け地コードが、</translation>
    </message>
    <message>
        <source>match the market code of the connected transceiver,</source>
        <translation>接続した無線機の仕向け地コードと一致しません。</translation>
    </message>
    <message>
        <source>If you continue to write to the transceiver,the Memory </source>
        <translation>このまま無線機への書き込みを続けると、</translation>
    </message>
    <message>
        <source>Channel data may not be written.</source>
        <translation>メモリーチャンネルのデータが書き込まれない場合があります。</translation>
    </message>
    <message>
        <source>Do you wish to continue writing?</source>
        <translation>書き込みを続けますか？</translation>
    </message>
    <message>
        <source>Confirm that the transceiver has been connected to the PC.</source>
        <translation>無線機がパソコンに接続されていることを確認してください。</translation>
    </message>
    <message>
        <source>Do you want to write to the transceiver?</source>
        <translation>無線機に書き込みますか？</translation>
    </message>
    <message>
        <source>About</source>
        <translation>バージョン情報</translation>
    </message>
    <message>
        <source>for </source>
        <translation>対象機種: </translation>
    </message>
    <message>
        <source>Version</source>
        <translation>バージョン</translation>
    </message>
    <message>
        <source>You are changing the total number of memory channels.</source>
        <translation>メモリーチャンネルの総数を変更しようとしています。</translation>
    </message>
    <message>
        <source>Do you want to continue?</source>
        <translation>続行しますか？</translation>
    </message>
    <message>
        <source>Priority Scan is turned ON.</source>
        <translation>プライオリティスキャンがONになっています。</translation>
    </message>
    <message>
        <source>You cannot delete the PR channel Frequency when Priority Scan is ON.</source>
        <translation>プライオリティスキャンがONの間は、PRチャンネルの周波数を削除できません。</translation>
    </message>
    <message>
        <source>Priority Scan cannot be turned ON unless the PR(Prority) channel frequency is configured.</source>
        <translation>PR(プライオリティ)チャンネルの周波数を設定しないと、プライオリティスキャンをONにできません。</translation>
    </message>
</context>
<context>
    <name>Models</name>
    <message>
        <source>QM-640A-1(U.S.A/Canada)</source>
        <translation>QM-640A-1(米国/カナダ)</translation>
    </message>
    <message>
        <source>QM-640E(Europe)</source>
        <translation>QM-640E(欧州)</translation>
    </message>
    <message>
        <source>QM-640A-2(General market)-M2</source>
        <translation>QM-640A-2(一般仕向け)-M2</translation>
    </message>
    <message>
        <source>QM-640A-3(General market)-M3</source>
        <translation>QM-640A-3(一般仕向け)-M3</translation>
    </message>
    <message>
        <source>QM-640A-4(General market)-M4</source>
        <translation>QM-640A-4(一般仕向け)-M4</translation>
    </message>
    <message>
        <source>QM-840A-1(General market)-C</source>
        <translation>QM-840A-1(一般仕向け)-C</translation>
    </message>
    <message>
        <source>QM-840A-2(General market)-C2</source>
        <translation>QM-840A-2(一般仕向け)-C2</translation>
    </message>
</context>
<context>
    <name>OptionDialog</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>Radio</name>
    <message>
        <source>The device lets neither your user nor its group %1 read and write it; ask the administrator to give the group %1 read and write rights (a udev rule).</source>
        <translation>このデバイスは、あなたのユーザーにもグループ %1 にも読み書きを許可していません。管理者に、グループ %1 へ読み書きの権限を与えるよう依頼してください (udev ルール)。</translation>
    </message>
    <message>
        <source>Your user is in the %1 group, but this session started before it joined: log out and in again (or restart).</source>
        <translation>ユーザーはグループ %1 に属していますが、このセッションは参加前に開始されました。ログアウトして再度ログインしてください (または再起動してください)。</translation>
    </message>
    <message>
        <source>To use this port, add your user to the %1 group (sudo usermod -aG %1 $USER), then log in again.</source>
        <translation>このポートを使うには、ユーザーをグループ %1 に追加してから (sudo usermod -aG %1 $USER)、ログインし直してください。</translation>
    </message>
    <message>
        <source>Another program holds this port. Close it and try again; on Linux it is often ModemManager (sudo systemctl stop ModemManager) or brltty, the braille display driver, taking the cable for a display. Keep brltty for braille displays: update it, or turn off only its udev rule for the cable&apos;s chip (the README shows how). fuser -v %1 shows which program holds the port.</source>
        <translation>別のプログラムがこのポートを使用しています。そのプログラムを終了してから、もう一度やり直してください。Linux では ModemManager (sudo systemctl stop ModemManager) や、ケーブルを点字ディスプレイと見なした点字ディスプレイ用ドライバー brltty であることが多くあります。点字ディスプレイのために brltty は残し、更新するか、ケーブルのチップに対する udev ルールだけを無効にしてください (方法は README にあります)。fuser -v %1 でどのプログラムがポートを使用しているか確認できます。</translation>
    </message>
    <message>
        <source>Another program holds this port. Close it and try again.</source>
        <translation>別のプログラムがこのポートを使用しています。そのプログラムを終了してから、もう一度やり直してください。</translation>
    </message>
    <message>
        <source>Check that the cable is seated in both ends, that the radio is switched on, and that this is the radio&apos;s port (Radio &gt; Port Select &gt; Find Radio..., or zr640-cli ports --probe).</source>
        <translation>ケーブルが両端にしっかり差し込まれているか、無線機の電源が入っているか、無線機をつないだポートかどうかを確認してください (無線機 &gt; ポートの選択 &gt; 無線機の検索...、または zr640-cli ports --probe)。</translation>
    </message>
    <message>
        <source>%1  %2, market code %3, %4 channels</source>
        <translation>%1  %2、仕向け地コード %3、%4 チャンネル</translation>
    </message>
    <message>
        <source>model %1</source>
        <translation>機種 %1</translation>
    </message>
    <message>
        <source>The port refused the data.</source>
        <translation>ポートがデータを受け付けませんでした。</translation>
    </message>
    <message>
        <source>no radio answered</source>
        <translation>無線機の応答なし</translation>
    </message>
    <message>
        <source>Windows port name</source>
        <translation>Windows のポート名</translation>
    </message>
    <message>
        <source>from %1</source>
        <translation>%1 から</translation>
    </message>
    <message>
        <source>from the setting %1</source>
        <translation>設定 %1 から</translation>
    </message>
    <message>
        <source>default</source>
        <translation>既定</translation>
    </message>
    <message>
        <source>%1 is not a port number: the ports are COM%2 to COM%3.</source>
        <translation>%1 はポート番号ではありません。ポートは COM%2 から COM%3 です。</translation>
    </message>
    <message>
        <source>set for COM%1</source>
        <translation>COM%1 に設定</translation>
    </message>
    <message>
        <source>serial %1</source>
        <translation>シリアル番号 %1</translation>
    </message>
    <message>
        <source>(absent)</source>
        <translation>(未接続)</translation>
    </message>
    <message>
        <source>COM%1 stays %2: the environment variable ZR640_COM%1 sets it.</source>
        <translation>COM%1 は %2 のままです。環境変数 ZR640_COM%1 で設定されています。</translation>
    </message>
    <message>
        <source>COM%1 could not be set to %2: the settings file %3 cannot be written.</source>
        <translation>COM%1 を %2 に設定できませんでした。設定ファイル %3 に書き込めません。</translation>
    </message>
    <message>
        <source>The radio answered %1 wrongly.</source>
        <translation>無線機が %1 に誤った応答をしました。</translation>
    </message>
    <message>
        <source>The radio answered %1 wrongly %2 times in a row.</source>
        <translation>無線機が %1 に %2 回続けて誤った応答をしました。</translation>
    </message>
    <message>
        <source>The line to the radio failed while sending %1.</source>
        <translation>%1 の送信中に無線機との回線が切れました。</translation>
    </message>
    <message>
        <source>The line to the radio failed %1 times in a row while sending %2.</source>
        <translation>%2 の送信中に無線機との回線が %1 回続けて切れました。</translation>
    </message>
    <message>
        <source>The menu settings received were not kept: backups are turned off (BackupsKept is 0).</source>
        <translation>受信したメニュー設定は保存していません。バックアップがオフになっています (BackupsKept が 0)。</translation>
    </message>
    <message>
        <source>The menu settings received could not be kept.</source>
        <translation>受信したメニュー設定を保存できませんでした。</translation>
    </message>
    <message>
        <source>The menu settings received are kept in %1.</source>
        <translation>受信したメニュー設定は %1 に保存しました。</translation>
    </message>
    <message>
        <source>The 1 channel received was not kept: backups are turned off (BackupsKept is 0).</source>
        <translation>受信した 1 チャンネルは保存していません。バックアップがオフになっています (BackupsKept が 0)。</translation>
    </message>
    <message>
        <source>The 1 channel received could not be kept.</source>
        <translation>受信した 1 チャンネルを保存できませんでした。</translation>
    </message>
    <message>
        <source>The 1 channel received is kept in %1.</source>
        <translation>受信した 1 チャンネルは %1 に保存しました。</translation>
    </message>
    <message>
        <source>The %1 channels received were not kept: backups are turned off (BackupsKept is 0).</source>
        <translation>受信した %1 チャンネルは保存していません。バックアップがオフになっています (BackupsKept が 0)。</translation>
    </message>
    <message>
        <source>The %1 channels received could not be kept.</source>
        <translation>受信した %1 チャンネルを保存できませんでした。</translation>
    </message>
    <message>
        <source>The %1 channels received are kept in %2.</source>
        <translation>受信した %1 チャンネルは %2 に保存しました。</translation>
    </message>
    <message>
        <source>The radio&apos;s reply to %1 was not understood: %2</source>
        <translation>%1 に対する無線機の応答を理解できませんでした: %2</translation>
    </message>
    <message>
        <source>The radio reports the market code %1, which this program does not know.</source>
        <translation>無線機はマーケットコード %1 を報告していますが、このプログラムはそのコードを知りません。</translation>
    </message>
    <message>
        <source>A serial trace shows what the radio sent (Radio &gt; Serial Trace..., or zr640-cli --trace FILE); please attach it when you report the problem.</source>
        <translation>シリアルトレースで無線機が送ったものを確認できます（無線機 &gt; シリアルトレース...、または zr640-cli --trace FILE）。問題を報告するときに添付してください。</translation>
    </message>
    <message>
        <source>The radio may now hold some of the new menu settings and some of its old ones; write again to finish.</source>
        <translation>無線機には新しいメニュー設定と古いメニュー設定が混在している可能性があります。書き込みをやり直して完了させてください。</translation>
    </message>
    <message>
        <source>No channel was written: the radio holds its old channels; write again.</source>
        <translation>チャンネルは書き込まれていません。無線機には古いチャンネルが残っています。もう一度書き込んでください。</translation>
    </message>
    <message>
        <source>The radio now holds all the channels written, but what was to follow them may still be old; write again to finish.</source>
        <translation>無線機にはすべてのチャンネルが書き込まれましたが、その後に続く設定は古いままの可能性があります。書き込みをやり直して完了させてください。</translation>
    </message>
    <message>
        <source>The radio now holds the channels written before the write was cancelled (%1 to %2) and its old channels after them; write again to finish.</source>
        <translation>無線機には中止前に書き込まれたチャンネル（%1～%2）と、その後の古いチャンネルがあります。書き込みをやり直して完了させてください。</translation>
    </message>
    <message>
        <source>The radio now holds the channels written before the failure (%1 to %2) and its old channels after them; write again to finish.</source>
        <translation>無線機には失敗前に書き込まれたチャンネル（%1～%2）と、その後の古いチャンネルがあります。書き込みをやり直して完了させてください。</translation>
    </message>
    <message>
        <source>%1 is not a serial port (%2)</source>
        <translation>%1 はシリアルポートではありません（%2）</translation>
    </message>
    <message>
        <source>A PL2303 chip its maker no longer supports: use a cable with an FTDI or CP210x chip, or an older driver.</source>
        <translation>メーカーのサポートが終了した PL2303 チップです。FTDI または CP210x チップのケーブルか、古いドライバーを使ってください。</translation>
    </message>
    <message>
        <source>A counterfeit PL2303 chip, which often loses bytes: use a cable with an FTDI or CP210x chip.</source>
        <translation>偽造の PL2303 チップで、よくバイトを取りこぼします。FTDI または CP210x チップのケーブルを使ってください。</translation>
    </message>
    <message>
        <source>Prolific PL2303: counterfeits are common; on Windows it needs a driver that supports the chip&apos;s revision.</source>
        <translation>Prolific PL2303: 偽造品が多く出回っています。Windows ではチップのリビジョンに対応したドライバーが必要です。</translation>
    </message>
    <message>
        <source>WCH CH340: on Windows, install the driver from the chip maker&apos;s site.</source>
        <translation>WCH CH340: Windows ではチップメーカーのサイトからドライバーをインストールしてください。</translation>
    </message>
    <message>
        <source>WCH CH341: on Windows, install the driver from the chip maker&apos;s site.</source>
        <translation>WCH CH341: Windows ではチップメーカーのサイトからドライバーをインストールしてください。</translation>
    </message>
    <message>
        <source>FTDI: works well; a latency timer of 1 ms makes transfers fast.</source>
        <translation>FTDI: 問題なく動作します。レイテンシタイマーを 1 ms にすると転送が速くなります。</translation>
    </message>
    <message>
        <source>Silicon Labs CP210x: works well.</source>
        <translation>Silicon Labs CP210x: 問題なく動作します。</translation>
    </message>
    <message>
        <source>The cable on %1 holds each reply back %2 ms (its latency timer), which slows transfers. The udev rule installed with the program sets 1 ms when the cable is plugged in; or run: echo 1 | sudo tee %3</source>
        <translation>%1 のケーブルは応答ごとに %2 ms 待たせるため (レイテンシタイマー)、転送が遅くなります。プログラムと共にインストールされる udev ルールはケーブル接続時に 1 ms に設定します。または次を実行してください: echo 1 | sudo tee %3</translation>
    </message>
    <message>
        <source>The zr640 package installs a udev rule (60-zr640-cables.rules) that lets the person at the desktop open the common cable chips and keeps ModemManager away; unplug and plug in the cable once after installing.</source>
        <translation>zr640 パッケージは udev ルール (60-zr640-cables.rules) をインストールします。このルールにより、デスクトップの前にいる人が一般的なケーブルのチップを開けるようになり、ModemManager もケーブルに触れなくなります。インストール後に一度ケーブルを抜いてから挿し直してください。</translation>
    </message>
    <message>
        <source>trace: %1</source>
        <translation>トレース: %1</translation>
    </message>
    <message>
        <source>market code %1 is a %2, the file is for a %3</source>
        <translation>市場コード %1 は %2 です。ファイルは %3 用です</translation>
    </message>
    <message>
        <source>written, but the read-back failed: %1</source>
        <translation>書き込みましたが、読み戻しに失敗しました: %1</translation>
    </message>
    <message>
        <source>read back, the radio differs from the file in %1 place(s)</source>
        <translation>読み戻した無線機はファイルと %1 か所異なります</translation>
    </message>
    <message>
        <source>written; the read-back was cancelled</source>
        <translation>書き込みました。読み戻しは取り消されました</translation>
    </message>
</context>
<context>
    <name>ReportPrinter</name>
    <message>
        <source>PDF Files (*.pdf)|*.pdf</source>
        <translation>PDFファイル (*.pdf)|*.pdf</translation>
    </message>
    <message>
        <source>The report could not be printed.</source>
        <translation>レポートを印刷できませんでした。</translation>
    </message>
    <message>
        <source>The report could not be printed on %1.</source>
        <translation>レポートを %1 で印刷できませんでした。</translation>
    </message>
    <message>
        <source>Export PDF</source>
        <translation>PDFエクスポート</translation>
    </message>
    <message>
        <source>The PDF file could not be written.<byte value="xd"/>
%1<byte value="xd"/>
%2</source>
        <translation>PDFファイルを書き込めませんでした。<byte value="xd"/>
%1<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>The report could not be drawn.</source>
        <translation>レポートを描画できませんでした。</translation>
    </message>
    <message>
        <source>The file %1 could not be written.</source>
        <translation>ファイル %1 に書き込めませんでした。</translation>
    </message>
    <message>
        <source>No printer is installed.</source>
        <translation>プリンターがインストールされていません。</translation>
    </message>
    <message>
        <source>The printer is stopped or not accepting jobs.</source>
        <translation>プリンターが停止しているか、ジョブを受け付けていません。</translation>
    </message>
</context>
<context>
    <name>SaveNames</name>
    <message>
        <source>%1 already exists.<byte value="xd"/>
Do you want to replace it?</source>
        <translation>%1 は既に存在します。<byte value="xd"/>
置き換えますか？</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>OFF</source>
        <translation>OFF</translation>
    </message>
    <message>
        <source>Po&amp;wer</source>
        <translation>電源(&amp;W)</translation>
    </message>
    <message>
        <source>Auto Power Off</source>
        <translation>オートパワーオフ</translation>
    </message>
    <message>
        <source>&amp;Scan</source>
        <translation>スキャン(&amp;S)</translation>
    </message>
    <message>
        <source>Priority Scan</source>
        <translation>プライオリティスキャン</translation>
    </message>
    <message>
        <source>Scan Resume</source>
        <translation>スキャン再開</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>タイマー</translation>
    </message>
    <message>
        <source>Carrier</source>
        <translation>キャリア</translation>
    </message>
    <message>
        <source>Seek</source>
        <translation>シーク</translation>
    </message>
    <message>
        <source>Re&amp;peater</source>
        <translation>レピーター(&amp;P)</translation>
    </message>
    <message>
        <source>Automatic Repeater Offset</source>
        <translation>オートレピーターシフト</translation>
    </message>
    <message>
        <source>1750Hz Tone Hold</source>
        <translation>1750Hzトーンホールド</translation>
    </message>
    <message>
        <source>CALL Key</source>
        <translation>CALLキー</translation>
    </message>
    <message>
        <source>CALL</source>
        <translation>CALL</translation>
    </message>
    <message>
        <source>1750Hz Tone</source>
        <translation>1750Hzトーン</translation>
    </message>
    <message>
        <source>RX/TX</source>
        <translation>受信/送信</translation>
    </message>
    <message>
        <source>Tune Enable</source>
        <translation>チューン許可</translation>
    </message>
    <message>
        <source>Key Beep</source>
        <translation>キービープ</translation>
    </message>
    <message>
        <source>Busy Ch Lockout</source>
        <translation>ビジーチャンネルロックアウト</translation>
    </message>
    <message>
        <source>S-Meter Squelch</source>
        <translation>Sメータースケルチ</translation>
    </message>
    <message>
        <source>Squelch Hang Time</source>
        <translation>スケルチ保持時間</translation>
    </message>
    <message>
        <source>Time Out Timer</source>
        <translation>タイムアウトタイマー</translation>
    </message>
    <message>
        <source>D&amp;TMF</source>
        <translation>DTMF(&amp;T)</translation>
    </message>
    <message>
        <source>DTMF Lock</source>
        <translation>DTMFロック</translation>
    </message>
    <message>
        <source>DTMF Hold</source>
        <translation>DTMFホールド</translation>
    </message>
    <message>
        <source>DTMF Monitor</source>
        <translation>DTMFモニター</translation>
    </message>
    <message>
        <source>DTMF Pause</source>
        <translation>DTMFポーズ</translation>
    </message>
    <message>
        <source>DTMF Speed</source>
        <translation>DTMFスピード</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>高速</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>低速</translation>
    </message>
    <message>
        <source>PF &amp;Key</source>
        <translation>PFキー(&amp;K)</translation>
    </message>
    <message>
        <source>PF1</source>
        <translation>PF1</translation>
    </message>
    <message>
        <source>PF2</source>
        <translation>PF2</translation>
    </message>
    <message>
        <source>PF3</source>
        <translation>PF3</translation>
    </message>
    <message>
        <source>PF4</source>
        <translation>PF4</translation>
    </message>
    <message>
        <source>&amp;Brightness</source>
        <translation>明るさ(&amp;B)</translation>
    </message>
    <message>
        <source>Auto Brightness</source>
        <translation>明るさ自動調整</translation>
    </message>
    <message>
        <source>&amp;Other</source>
        <translation>その他(&amp;O)</translation>
    </message>
    <message>
        <source>Power-on Message</source>
        <translation>オープニングメッセージ</translation>
    </message>
    <message>
        <source>Key Lock</source>
        <translation>キーロック</translation>
    </message>
    <message>
        <source>Memory Name</source>
        <translation>メモリーネーム表示</translation>
    </message>
    <message>
        <source>Mic Key Lock</source>
        <translation>マイクキーロック</translation>
    </message>
    <message>
        <source>Data Speed</source>
        <translation>データ速度</translation>
    </message>
    <message>
        <source>1200bps</source>
        <translation>1200bps</translation>
    </message>
    <message>
        <source>9600bps</source>
        <translation>9600bps</translation>
    </message>
</context>
<context>
    <name>Slots</name>
    <message>
        <source>Channel %1</source>
        <translation>チャンネル %1</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>コメント</translation>
    </message>
</context>
<context>
    <name>Store</name>
    <message>
        <source>The backups folder %1 could not be created.</source>
        <translation>バックアップフォルダー %1 を作成できませんでした。</translation>
    </message>
    <message>
        <source>The backup %1 could not be written: %2</source>
        <translation>バックアップ %1 を書き込めませんでした: %2</translation>
    </message>
    <message>
        <source>Old backups could not be deleted: %1</source>
        <translation>古いバックアップを削除できませんでした: %1</translation>
    </message>
    <message>
        <source>The settings in %1 hold %2=%3, not %4; %5 is used.</source>
        <translation>%1 の設定 %2=%3 は %4 ではありません。%5 を使用します。</translation>
    </message>
    <message>
        <source>The settings could not be written to %1.</source>
        <translation>設定を %1 に書き込めませんでした。</translation>
    </message>
    <message>
        <source>The settings in %1 are damaged.</source>
        <translation>%1 の設定が壊れています。</translation>
    </message>
    <message>
        <source>the defaults are used (LastModel %1, ComPort %2).</source>
        <translation>既定値を使用します (LastModel %1、ComPort %2)。</translation>
    </message>
    <message>
        <source>The settings in %1 are damaged; %2</source>
        <translation>%1 の設定が壊れています。%2</translation>
    </message>
    <message>
        <source>The settings in %1 could not be read; %2</source>
        <translation>%1 の設定を読み込めませんでした。%2</translation>
    </message>
    <message>
        <source>a model code</source>
        <translation>機種コード</translation>
    </message>
    <message>
        <source>a port from 1 to 10</source>
        <translation>1 から 10 のポート</translation>
    </message>
    <message>
        <source>The settings could not be written to %1: %2</source>
        <translation>設定を %1 に書き込めませんでした: %2</translation>
    </message>
    <message>
        <source>the temporary file %1 could not be written</source>
        <translation>一時ファイル %1 に書き込めませんでした</translation>
    </message>
    <message>
        <source>its folder %1 could not be made</source>
        <translation>フォルダー %1 を作成できませんでした</translation>
    </message>
    <message>
        <source>The damaged settings file %1 could not be kept as %2: %3</source>
        <translation>壊れた設定ファイル %1 を %2 として保存できませんでした: %3</translation>
    </message>
    <message>
        <source>The settings in %1 were damaged while the program ran; they were written afresh from the program&apos;s own values, and the damaged file is kept as %2.</source>
        <translation>%1 の設定はプログラムの実行中に壊れました。プログラム自身の値から書き直し、壊れたファイルは %2 として保存しました。</translation>
    </message>
    <message>
        <source>The damaged file is kept as %1.</source>
        <translation>壊れたファイルは %1 として保存しました。</translation>
    </message>
    <message>
        <source>The settings file %1 could not be read, so it is left as it is.</source>
        <translation>設定ファイル %1 を読み込めなかったため、そのままにしています。</translation>
    </message>
</context>
<context>
    <name>Summary</name>
    <message>
        <source>Tx Frequency: </source>
        <translation>送信周波数: </translation>
    </message>
    <message>
        <source>Offset :</source>
        <translation>オフセット: </translation>
    </message>
    <message>
        <source>Programmable VFO : </source>
        <translation>プログラムVFO: </translation>
    </message>
</context>
<context>
    <name>Toolbar</name>
    <message>
        <source>New</source>
        <translation>新規作成</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開く</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>印刷</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>読み込み</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>書き込み</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>切り取り</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>貼り付け</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>元に戻す</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>やり直し</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>%1 を元に戻す</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>%1 をやり直す</translation>
    </message>
</context>
<context>
    <name>zr::ChangeChannelsDialog</name>
    <message>
        <source>unchanged</source>
        <translation>変更しない</translation>
    </message>
    <message>
        <source>Change Selected Channels</source>
        <translation>選択したチャンネルの変更</translation>
    </message>
    <message>
        <source>On</source>
        <translation>オン</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>オフ</translation>
    </message>
    <message>
        <source>Simplex</source>
        <translation>シンプレックス</translation>
    </message>
    <message>
        <source>Plus Shift</source>
        <translation>プラスシフト</translation>
    </message>
    <message>
        <source>Minus Shift</source>
        <translation>マイナスシフト</translation>
    </message>
    <message>
        <source>Tone</source>
        <translation>トーン</translation>
    </message>
    <message>
        <source>Tone Frequency</source>
        <translation>トーン周波数</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>ステップ</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>シフト</translation>
    </message>
    <message>
        <source>Offset (MHz)</source>
        <translation>オフセット (MHz)</translation>
    </message>
    <message>
        <source>Tone/CTCSS/DCS</source>
        <translation>トーン/CTCSS/DCS</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>リバース</translation>
    </message>
    <message>
        <source>Beat Shift</source>
        <translation>ビートシフト</translation>
    </message>
    <message>
        <source>FM Narrow</source>
        <translation>FMナロー</translation>
    </message>
    <message>
        <source>Lock Out</source>
        <translation>スキップ</translation>
    </message>
    <message>
        <source>%1 selected channels; empty ones are left as they are.</source>
        <translation>%1 チャンネルを選択しています。空のチャンネルはそのままです。</translation>
    </message>
    <message>
        <source>DCS Code</source>
        <translation>DCSコード</translation>
    </message>
</context>
<context>
    <name>zr::ChannelControls</name>
    <message>
        <source>Frequency</source>
        <translation>周波数</translation>
    </message>
    <message>
        <source>Rx Frequency</source>
        <translation>受信周波数</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>ステップ</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>オフセット</translation>
    </message>
    <message>
        <source>Tx Frequency</source>
        <translation>送信周波数</translation>
    </message>
    <message>
        <source>Rx Frequency Step</source>
        <translation>受信周波数ステップ</translation>
    </message>
    <message>
        <source>Tx Frequency Step</source>
        <translation>送信周波数ステップ</translation>
    </message>
    <message>
        <source>Split Channel</source>
        <translation>スプリットチャンネル</translation>
    </message>
    <message>
        <source>Simplex</source>
        <translation>シンプレックス</translation>
    </message>
    <message>
        <source>Plus Shift</source>
        <translation>プラスシフト</translation>
    </message>
    <message>
        <source>Minus Shift</source>
        <translation>マイナスシフト</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>リバース</translation>
    </message>
    <message>
        <source>Tone/CTCSS/DCS</source>
        <translation>トーン/CTCSS/DCS</translation>
    </message>
    <message>
        <source>Tone</source>
        <translation>トーン</translation>
    </message>
    <message>
        <source>Tone Frequency</source>
        <translation>トーン周波数</translation>
    </message>
    <message>
        <source>CTCSS Frequency</source>
        <translation>CTCSS周波数</translation>
    </message>
    <message>
        <source>DCS Code</source>
        <translation>DCSコード</translation>
    </message>
    <message>
        <source>Beat Shift</source>
        <translation>ビートシフト</translation>
    </message>
    <message>
        <source>FM Narrow</source>
        <translation>FMナロー</translation>
    </message>
</context>
<context>
    <name>zr::ChannelEditorDialog</name>
    <message>
        <source>&amp;Ok</source>
        <translation>OK(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>閉じる(&amp;C)</translation>
    </message>
    <message>
        <source>%1 MHz is off the %2 step; a change here makes it %3 MHz.</source>
        <translation>%1 MHz は %2 ステップに合っていません。ここを変更すると %3 MHz になります。</translation>
    </message>
    <message>
        <source>%1 MHz is outside the band %2-%3 MHz; a change here makes it %4 MHz.</source>
        <translation>%1 MHz はバンド %2-%3 MHz の範囲外です。ここを変更すると %4 MHz になります。</translation>
    </message>
    <message>
        <source>%1 MHz is outside the Program VFO range %2-%3 MHz; a change here makes it %4 MHz.</source>
        <translation>%1 MHz はプログラムVFOの範囲 %2-%3 MHz の外です。ここを変更すると %4 MHz になります。</translation>
    </message>
    <message>
        <source>An offset of %1 MHz is off the 50KHz grid; a change here makes it %2 MHz.</source>
        <translation>オフセット %1 MHz は 50KHz 単位に合っていません。ここを変更すると %2 MHz になります。</translation>
    </message>
    <message>
        <source>An offset of %1 MHz is above the %2 MHz limit; a change here makes it %3 MHz.</source>
        <translation>オフセット %1 MHz は上限 %2 MHz を超えています。ここを変更すると %3 MHz になります。</translation>
    </message>
    <message>
        <source>It would transmit on %1 MHz, outside the band %2-%3 MHz; choose another shift or offset.</source>
        <translation>送信周波数が %1 MHz になり、バンド %2-%3 MHz の範囲外です。別のシフトかオフセットを選んでください。</translation>
    </message>
</context>
<context>
    <name>zr::DiagnosticsDialog</name>
    <message>
        <source>Save Diagnostics</source>
        <translation>診断情報の保存</translation>
    </message>
    <message>
        <source>This text tells the developers about the program, the system, the serial ports and the settings, with the bytes of the last transfer with the radio. Nothing from your files is in it, and your home folder is written as ~.</source>
        <translation>このテキストは、プログラム、システム、シリアルポート、設定、および無線機との最後の転送のバイトを開発者に伝えます。ファイルの内容は含まれず、ホームフォルダーは ~ と書かれます。</translation>
    </message>
    <message>
        <source>Diagnostics</source>
        <translation>診断情報</translation>
    </message>
    <message>
        <source>&amp;Save...</source>
        <translation>保存(&amp;S)...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Text Files (*.txt)|*.txt</source>
        <translation>テキストファイル (*.txt)|*.txt</translation>
    </message>
    <message>
        <source>The diagnostics could not be saved:</source>
        <translation>診断情報を保存できませんでした:</translation>
    </message>
</context>
<context>
    <name>zr::EditorDialog</name>
    <message>
        <source>Memory Channel</source>
        <translation>メモリーチャンネル</translation>
    </message>
    <message>
        <source>The contents has been changed.<byte value="xd"/>
Do you want to revise the changes?</source>
        <translation>内容が変更されています。<byte value="xd"/>
変更を反映しますか？</translation>
    </message>
</context>
<context>
    <name>zr::FindRadioDialog</name>
    <message>
        <source>&amp;Select</source>
        <translation>選択(&amp;S)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Find Radio</source>
        <translation>無線機の検索</translation>
    </message>
    <message>
        <source>Trying %1 (%2 of %3)...</source>
        <translation>%1 を確認中 (%2/%3)...</translation>
    </message>
    <message>
        <source>Stopping...</source>
        <translation>停止しています...</translation>
    </message>
    <message>
        <source>No radio answered. Check that the cable is seated at both ends and the radio is switched on.</source>
        <translation>応答した無線機はありません。ケーブルが両端にしっかり差し込まれ、無線機の電源が入っていることを確認してください。</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>%1 radios answered. Choose the one to use.</source>
        <translation>%1 台の無線機が応答しました。使用する無線機を選んでください。</translation>
    </message>
</context>
<context>
    <name>zr::FleetWrite</name>
    <message>
        <source>%1: the trace could not be written whole (%2).</source>
        <translation>%1: トレースを完全には書き込めませんでした (%2)。</translation>
    </message>
</context>
<context>
    <name>zr::FleetWriteDialog</name>
    <message>
        <source>written and verified</source>
        <translation>書き込み・照合済み</translation>
    </message>
    <message>
        <source>written</source>
        <translation>書き込み済み</translation>
    </message>
    <message>
        <source>refused: %1</source>
        <translation>拒否: %1</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>中止</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>失敗</translation>
    </message>
    <message>
        <source>failed: %1</source>
        <translation>失敗: %1</translation>
    </message>
    <message>
        <source>%1, market code %2</source>
        <translation>%1、市場コード %2</translation>
    </message>
    <message>
        <source>market code %1</source>
        <translation>市場コード %1</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 秒</translation>
    </message>
    <message>
        <source>%1 written and verified</source>
        <translation>書き込み・照合済み %1 台</translation>
    </message>
    <message>
        <source>%1 written</source>
        <translation>書き込み済み %1 台</translation>
    </message>
    <message>
        <source>%1 failed</source>
        <translation>失敗 %1 台</translation>
    </message>
    <message>
        <source>%1 refused</source>
        <translation>拒否 %1 台</translation>
    </message>
    <message>
        <source>%1 cancelled</source>
        <translation>中止 %1 台</translation>
    </message>
    <message>
        <source>&amp;Find Radios</source>
        <translation>無線機を検索(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Verify after writing</source>
        <translation>書き込み後に照合(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Write</source>
        <translation>書き込み(&amp;W)</translation>
    </message>
    <message>
        <source>Cancel &amp;All</source>
        <translation>すべて中止(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Save Summary...</source>
        <translation>結果を保存(&amp;S)...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Write to Several Radios</source>
        <translation>複数の無線機に書き込み</translation>
    </message>
    <message>
        <source>&amp;Radios to write (tick their ports):</source>
        <translation>書き込む無線機(ポートにチェック)(&amp;R):</translation>
    </message>
    <message>
        <source>Radios to write</source>
        <translation>書き込む無線機</translation>
    </message>
    <message>
        <source>Asks every device present for a radio and ticks those that answer.</source>
        <translation>接続されているすべてのデバイスに無線機を問い合わせ、応答したものにチェックを付けます。</translation>
    </message>
    <message>
        <source>All</source>
        <translation>すべて</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>メモリー</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>メニュー</translation>
    </message>
    <message>
        <source>Part to write</source>
        <translation>書き込む部分</translation>
    </message>
    <message>
        <source>&amp;Part:</source>
        <translation>部分(&amp;P):</translation>
    </message>
    <message>
        <source>Asking %1 (%2 of %3)...</source>
        <translation>%1 に問い合わせ中 (%2/%3)...</translation>
    </message>
    <message>
        <source>%1 - in use by another window</source>
        <translation>%1 - 別のウィンドウが使用中</translation>
    </message>
    <message>
        <source>No serial device is present that could be asked.</source>
        <translation>問い合わせできるシリアルデバイスがありません。</translation>
    </message>
    <message>
        <source>No radio answered on the %1 devices asked.</source>
        <translation>問い合わせた %1 個のデバイスで応答した無線機はありません。</translation>
    </message>
    <message>
        <source>A radio answered on %1 of the %2 devices asked; their ports are ticked.</source>
        <translation>問い合わせた %2 個のデバイスのうち %1 個で無線機が応答しました。そのポートにチェックを付けました。</translation>
    </message>
    <message>
        <source>Do you want to write to the radio on %1?</source>
        <translation>%1 の無線機に書き込みますか？</translation>
    </message>
    <message>
        <source>Do you want to write to %1 radios, on %2?</source>
        <translation>%1 台の無線機 (%2) に書き込みますか？</translation>
    </message>
    <message>
        <source>reading back to verify...</source>
        <translation>照合のため読み戻し中...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>中止</translation>
    </message>
    <message>
        <source>%1 progress</source>
        <translation>%1 の進行状況</translation>
    </message>
    <message>
        <source>Cancel %1</source>
        <translation>%1 を中止</translation>
    </message>
    <message>
        <source>cancelling...</source>
        <translation>中止中...</translation>
    </message>
    <message>
        <source>writing...</source>
        <translation>書き込み中...</translation>
    </message>
    <message>
        <source>Save Summary</source>
        <translation>結果の保存</translation>
    </message>
    <message>
        <source>CSV Files (*.csv)|*.csv</source>
        <translation>CSV ファイル (*.csv)|*.csv</translation>
    </message>
    <message>
        <source>The summary could not be saved.<byte value="xd"/>
%1</source>
        <translation>結果を保存できませんでした。<byte value="xd"/>
%1</translation>
    </message>
    <message>
        <source>Summary saved in %1</source>
        <translation>結果を %1 に保存しました</translation>
    </message>
    <message>
        <source>Stopping...</source>
        <translation>停止中...</translation>
    </message>
    <message>
        <source>Radios are still being written. Cancel them all and close when they have stopped?</source>
        <translation>まだ書き込み中の無線機があります。すべて中止し、停止したら閉じますか？</translation>
    </message>
    <message>
        <source>cancelled: %1</source>
        <translation>中止: %1</translation>
    </message>
</context>
<context>
    <name>zr::ImportChannelsDialog</name>
    <message>
        <source>&amp;Replace at their numbers</source>
        <translation>元の番号に置き換え(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Fill empty channels</source>
        <translation>空きチャンネルに入れる(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Insert at channel</source>
        <translation>チャンネルに挿入(&amp;I)</translation>
    </message>
    <message>
        <source>Start channel</source>
        <translation>開始チャンネル</translation>
    </message>
    <message>
        <source>&amp;Channel (fill from, insert at):</source>
        <translation>チャンネル(&amp;C) (ここから入れる/ここに挿入):</translation>
    </message>
    <message>
        <source>C&amp;hannels of the file:</source>
        <translation>ファイルのチャンネル(&amp;H):</translation>
    </message>
    <message>
        <source>Channels of the file</source>
        <translation>ファイルのチャンネル</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>すべて選択(&amp;A)</translation>
    </message>
    <message>
        <source>Select &amp;None</source>
        <translation>選択解除(&amp;N)</translation>
    </message>
</context>
<context>
    <name>zr::MemoryFilter</name>
    <message>
        <source>Filter:</source>
        <translation>絞り込み:</translation>
    </message>
    <message>
        <source>Filter channels</source>
        <translation>チャンネルの絞り込み</translation>
    </message>
    <message>
        <source>Name, frequency, tone or mode (Ctrl+Shift+F)</source>
        <translation>名前、周波数、トーンまたはモード (Ctrl+Shift+F)</translation>
    </message>
    <message>
        <source>Clear Filter</source>
        <translation>絞り込みを解除</translation>
    </message>
    <message>
        <source>Showing %1 of %2 channels</source>
        <translation>%2 チャンネル中 %1 チャンネルを表示</translation>
    </message>
</context>
<context>
    <name>zr::SettingsTab</name>
    <message>
        <source>Min</source>
        <translation>最小</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>最大</translation>
    </message>
    <message>
        <source>Power-on Message</source>
        <translation>オープニングメッセージ</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>コメント</translation>
    </message>
</context>
<context>
    <name>zr::frmAbout</name>
    <message>
        <source>This program comes with no warranty; keep a saved copy of your radio&apos;s data.</source>
        <translation>このプログラムは無保証です。無線機のデータは必ず保存しておいてください。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>zr::frmCALLEdit</name>
    <message>
        <source>Option</source>
        <translation>オプション</translation>
    </message>
</context>
<context>
    <name>zr::frmCHSelect</name>
    <message>
        <source>&amp;100 channels</source>
        <translation>100 チャンネル(&amp;1)</translation>
    </message>
    <message>
        <source>&amp;200 channels</source>
        <translation>200 チャンネル(&amp;2)</translation>
    </message>
    <message>
        <source>Memory Channel Select</source>
        <translation>メモリーチャンネル数の選択</translation>
    </message>
</context>
<context>
    <name>zr::frmCHSort</name>
    <message>
        <source>&amp;Frequency</source>
        <translation>周波数順(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Memory Name</source>
        <translation>メモリーネーム順(&amp;M)</translation>
    </message>
    <message>
        <source>Memory Channl Sort</source>
        <translation>メモリーチャンネルの並べ替え</translation>
    </message>
</context>
<context>
    <name>zr::frmCP</name>
    <message>
        <source>Channel Display Protect</source>
        <translation>チャンネル表示プロテクト</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Channel Display</source>
        <translation>チャンネル表示</translation>
    </message>
</context>
<context>
    <name>zr::frmClone</name>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Retrying %1 (%2)</source>
        <translation>%1 を再送中 (%2)</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>進行状況</translation>
    </message>
</context>
<context>
    <name>zr::frmDTMFEdit</name>
    <message>
        <source>DTMF Code</source>
        <translation>DTMFコード</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>OK(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>閉じる(&amp;C)</translation>
    </message>
    <message>
        <source>Channel Number</source>
        <translation>チャンネル番号</translation>
    </message>
</context>
<context>
    <name>zr::frmMain</name>
    <message>
        <source>The backups folder %1 could not be opened.</source>
        <translation>バックアップフォルダー %1 を開けませんでした。</translation>
    </message>
    <message>
        <source>&amp;Insert Empty Channel</source>
        <translation>空きチャンネルの挿入(&amp;I)</translation>
    </message>
    <message>
        <source>&amp;Find...</source>
        <translation>検索(&amp;F)...</translation>
    </message>
    <message>
        <source>Find &amp;Next</source>
        <translation>次を検索(&amp;N)</translation>
    </message>
    <message>
        <source>C&amp;hange Selected Channels...</source>
        <translation>選択したチャンネルの変更(&amp;H)...</translation>
    </message>
    <message>
        <source>%1 keeps its place: only memory channels move.</source>
        <translation>%1 は移動しません。移動するのはメモリーチャンネルだけです。</translation>
    </message>
    <message>
        <source>Channel %1 is in use, so no channel can be inserted: delete or remove it first.
Nothing was changed.</source>
        <translation>チャンネル %1 が使用中のため、チャンネルを挿入できません。先に削除または除去してください。
何も変更していません。</translation>
    </message>
    <message>
        <source>Insert Empty Channel</source>
        <translation>空きチャンネルの挿入</translation>
    </message>
    <message>
        <source>Remove Channel</source>
        <translation>チャンネルの除去</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>検索</translation>
    </message>
    <message>
        <source>Channel name, or frequency from its start (145.5):</source>
        <translation>チャンネル名、または先頭からの周波数 (145.5):</translation>
    </message>
    <message>
        <source>No channel matches &quot;%1&quot;.</source>
        <translation>「%1」に一致するチャンネルはありません。</translation>
    </message>
    <message>
        <source>Find: went on from the top</source>
        <translation>検索: 先頭から続けました</translation>
    </message>
    <message>
        <source>Select the channels to change in the memory grid.</source>
        <translation>変更するチャンネルをメモリーチャンネルの表で選択してください。</translation>
    </message>
    <message>
        <source>Change Selected Channels</source>
        <translation>選択したチャンネルの変更</translation>
    </message>
    <message>
        <source>Changed %1 of %2 selected channels</source>
        <translation>選択した %2 チャンネルのうち %1 チャンネルを変更しました</translation>
    </message>
    <message>
        <source>These settings could not be applied:</source>
        <translation>次の設定は適用できませんでした:</translation>
    </message>
    <message>
        <source>
... and %1 more</source>
        <translation>
... ほか %1 件</translation>
    </message>
    <message>
        <source>Compare with File</source>
        <translation>ファイルと比較</translation>
    </message>
    <message>
        <source>ZR-640 Files (*.ZR)|*.ZR</source>
        <translation>ZR-640 ファイル (*.ZR)|*.ZR</translation>
    </message>
    <message>
        <source>The files are the same.</source>
        <translation>ファイルの内容は同じです。</translation>
    </message>
    <message>
        <source>%1 difference(s) between the open table and %2:</source>
        <translation>開いている表と %2 の相違点: %1 件</translation>
    </message>
    <message>
        <source>%1 difference(s) between the file and the radio:</source>
        <translation>ファイルと無線機の相違点: %1 件</translation>
    </message>
    <message>
        <source>The write failed: read back, the radio differs from the file in %1 place(s):</source>
        <translation>書き込みに失敗しました。読み戻した無線機の内容は %1 か所でファイルと異なります:</translation>
    </message>
    <message>
        <source>CSV Files (*.csv)|*.csv</source>
        <translation>CSVファイル (*.csv)|*.csv</translation>
    </message>
    <message>
        <source><byte value="xd"/>
... and %1 more.</source>
        <translation><byte value="xd"/>
... ほか %1 件。</translation>
    </message>
    <message>
        <source>Import CSV</source>
        <translation>CSVインポート</translation>
    </message>
    <message>
        <source>Nothing imported: %1 is not a channel list.</source>
        <translation>インポートしていません。%1 はチャンネルリストではありません。</translation>
    </message>
    <message>
        <source>%1 channel(s) imported from %2.</source>
        <translation>%2 から %1 チャンネルをインポートしました。</translation>
    </message>
    <message>
        <source><byte value="xd"/>
%1 row(s) skipped.</source>
        <translation><byte value="xd"/>
%1 行をスキップしました。</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>CSVエクスポート</translation>
    </message>
    <message>
        <source>The CSV file cannot hold these settings:</source>
        <translation>次の設定はCSVファイルに保存できません:</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>切り取り</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>貼り付け</translation>
    </message>
    <message>
        <source>Nothing pasted: the clipboard holds no channels.</source>
        <translation>貼り付けていません。クリップボードにチャンネルがありません。</translation>
    </message>
    <message>
        <source>%1 channel(s) pasted.</source>
        <translation>%1 チャンネルを貼り付けました。</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>並べ替え</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開く</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>名前を付けて保存</translation>
    </message>
    <message>
        <source>Memory Map</source>
        <translation>メモリーマップ</translation>
    </message>
    <message>
        <source>Memor&amp;y</source>
        <translation>メモリー(&amp;Y)</translation>
    </message>
    <message>
        <source>Menu&amp;1</source>
        <translation>メニュー(&amp;1)</translation>
    </message>
    <message>
        <source>Menu&amp;2</source>
        <translation>メニュー(&amp;2)</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>コメント</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>ファイル(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>新規作成(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>開く(&amp;O)</translation>
    </message>
    <message>
        <source>Recent &amp;Files</source>
        <translation>最近使ったファイル(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>上書き保存(&amp;S)</translation>
    </message>
    <message>
        <source>Save &amp;As</source>
        <translation>名前を付けて保存(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Compare with File...</source>
        <translation>ファイルと比較(&amp;C)...</translation>
    </message>
    <message>
        <source>Import CSV...</source>
        <translation>CSVインポート...</translation>
    </message>
    <message>
        <source>Export CSV...</source>
        <translation>CSVエクスポート...</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>印刷(&amp;P)</translation>
    </message>
    <message>
        <source>Print Pre&amp;view</source>
        <translation>印刷プレビュー(&amp;V)</translation>
    </message>
    <message>
        <source>Open Backups Folder</source>
        <translation>バックアップフォルダーを開く</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>終了(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>編集(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>元に戻す(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>やり直し(&amp;R)</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>切り取り(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>コピー(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>貼り付け(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>削除(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Lock Out</source>
        <translation>スキップ(&amp;L)</translation>
    </message>
    <message>
        <source>Memory Channel &amp;Sort...</source>
        <translation>メモリーチャンネルの並べ替え(&amp;S)...</translation>
    </message>
    <message>
        <source>&amp;Radio</source>
        <translation>無線機(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Read </source>
        <translation>読み込み(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;All</source>
        <translation>すべて(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Memory</source>
        <translation>メモリー(&amp;M)</translation>
    </message>
    <message>
        <source>M&amp;enu</source>
        <translation>メニュー(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Write</source>
        <translation>書き込み(&amp;W)</translation>
    </message>
    <message>
        <source>C&amp;ompare with Radio</source>
        <translation>無線機と比較(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Verify after Writing</source>
        <translation>書き込み後に照合(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Channel Display...</source>
        <translation>チャンネル表示(&amp;C)...</translation>
    </message>
    <message>
        <source>&amp;Memory Channel Select...</source>
        <translation>メモリーチャンネル数の選択(&amp;M)...</translation>
    </message>
    <message>
        <source>Mode &amp;Select...</source>
        <translation>機種の選択(&amp;S)...</translation>
    </message>
    <message>
        <source>Serial &amp;Trace...</source>
        <translation>シリアルトレース(&amp;T)...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
    <message>
        <source>About..</source>
        <translation>バージョン情報..</translation>
    </message>
    <message>
        <source>Extra</source>
        <translation>その他</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>ツールバー</translation>
    </message>
    <message>
        <source>&amp;Memory Channnel</source>
        <translation>メモリーチャンネル(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;VFO</source>
        <translation>VFO(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;CALL Channel</source>
        <translation>CALLチャンネル(&amp;C)</translation>
    </message>
    <message>
        <source>DTMF Memory</source>
        <translation>DTMFメモリー</translation>
    </message>
    <message>
        <source>&amp;Port Select</source>
        <translation>ポートの選択(&amp;P)</translation>
    </message>
    <message>
        <source>Find Radio...</source>
        <translation>無線機の検索...</translation>
    </message>
    <message>
        <source>Tries every serial device present for a radio that answers.</source>
        <translation>接続されているすべてのシリアルデバイスで、応答する無線機を探します。</translation>
    </message>
    <message>
        <source>No serial device present</source>
        <translation>シリアルデバイスがありません</translation>
    </message>
    <message>
        <source>Devices present (choose one for COM%1)</source>
        <translation>接続されているデバイス (COM%1 に割り当てるものを選択)</translation>
    </message>
    <message>
        <source>No serial device is present.<byte value="xd"/>
Plug in the programming cable, then try Find Radio again.</source>
        <translation>シリアルデバイスがありません。<byte value="xd"/>
プログラミングケーブルを接続してから、もう一度「無線機の検索」を実行してください。</translation>
    </message>
    <message>
        <source>Read Memory</source>
        <translation>メモリー読み込み</translation>
    </message>
    <message>
        <source>Read Menu</source>
        <translation>メニュー読み込み</translation>
    </message>
    <message>
        <source>Read All</source>
        <translation>すべて読み込み</translation>
    </message>
    <message>
        <source>Read memory: %1 channels in %2 s</source>
        <translation>メモリーを読み込みました: %1 チャンネル、%2 秒</translation>
    </message>
    <message>
        <source>Write memory: %1 channels in %2 s</source>
        <translation>メモリーを書き込みました: %1 チャンネル、%2 秒</translation>
    </message>
    <message>
        <source>Read menu in %1 s</source>
        <translation>メニューを読み込みました: %1 秒</translation>
    </message>
    <message>
        <source>Write menu in %1 s</source>
        <translation>メニューを書き込みました: %1 秒</translation>
    </message>
    <message>
        <source>Read all: %1 channels in %2 s</source>
        <translation>すべて読み込みました: %1 チャンネル、%2 秒</translation>
    </message>
    <message>
        <source>Write all: %1 channels in %2 s</source>
        <translation>すべて書き込みました: %1 チャンネル、%2 秒</translation>
    </message>
    <message>
        <source>The COM%1 port is unavailable.<byte value="xd"/>
Please check the COM%1 port status.</source>
        <translation>COM%1 ポートは使用できません。<byte value="xd"/>
COM%1 ポートの状態を確認してください。</translation>
    </message>
    <message>
        <source>Channel Display Protect set to on</source>
        <translation>チャンネル表示プロテクトをONにしました</translation>
    </message>
    <message>
        <source>Channel Display Protect set to off</source>
        <translation>チャンネル表示プロテクトをOFFにしました</translation>
    </message>
    <message>
        <source>Channel Display</source>
        <translation>チャンネル表示</translation>
    </message>
    <message>
        <source>Memory Channel Select</source>
        <translation>メモリーチャンネル数の選択</translation>
    </message>
    <message>
        <source>Mode Select</source>
        <translation>機種の選択</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(なし)</translation>
    </message>
    <message>
        <source>Serial trace saved in %1</source>
        <translation>シリアルトレースを %1 に保存しました</translation>
    </message>
    <message>
        <source>Serial Trace</source>
        <translation>シリアルトレース</translation>
    </message>
    <message>
        <source>Text Files (*.txt)|*.txt</source>
        <translation>テキストファイル (*.txt)|*.txt</translation>
    </message>
    <message>
        <source>Recording the serial trace in %1</source>
        <translation>シリアルトレースを %1 に記録しています</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編集</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>%1 を元に戻す(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>%1 をやり直す(&amp;R)</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>無題</translation>
    </message>
    <message>
        <source>1 of the %1 channels copied did not fit below channel %2 and was not pasted.</source>
        <translation>コピーした %1 チャンネルのうち 1 チャンネルはチャンネル %2 より後に収まらず、貼り付けていません。</translation>
    </message>
    <message>
        <source>%1 of the %2 channels copied did not fit below channel %3 and were not pasted.</source>
        <translation>コピーした %2 チャンネルのうち %1 チャンネルはチャンネル %3 より後に収まらず、貼り付けていません。</translation>
    </message>
    <message>
        <source>1 of the %1 DTMF memories copied did not fit below DTMF memory %2 and was not pasted.</source>
        <translation>コピーした %1 件のDTMFメモリーのうち 1 件はDTMFメモリー %2 より後に収まらず、貼り付けていません。</translation>
    </message>
    <message>
        <source>%1 of the %2 DTMF memories copied did not fit below DTMF memory %3 and were not pasted.</source>
        <translation>コピーした %2 件のDTMFメモリーのうち %1 件はDTMFメモリー %3 より後に収まらず、貼り付けていません。</translation>
    </message>
    <message>
        <source>More Toolbar Buttons</source>
        <translation>その他のツールバーボタン</translation>
    </message>
    <message>
        <source>Re&amp;move Channel</source>
        <translation>チャンネルの除去(&amp;M)</translation>
    </message>
    <message>
        <source>Export P&amp;DF...</source>
        <translation>PDFエクスポート(&amp;D)...</translation>
    </message>
    <message>
        <source>&amp;Edit Channel</source>
        <translation>チャンネルの編集(&amp;E)</translation>
    </message>
    <message>
        <source>Menu written and verified in %1 s</source>
        <translation>メニューを書き込み、確認しました: %1 秒</translation>
    </message>
    <message>
        <source>Written and verified: %1 channels in %2 s</source>
        <translation>書き込み、確認しました: %1 チャンネル、%2 秒</translation>
    </message>
    <message>
        <source>Write not verified: 1 difference</source>
        <translation>書き込みを確認できません: 相違点 1 件</translation>
    </message>
    <message>
        <source>Write not verified: %1 differences</source>
        <translation>書き込みを確認できません: 相違点 %1 件</translation>
    </message>
    <message>
        <source>Do you want to write to the transceiver on %1?</source>
        <translation>%1 の無線機に書き込みますか？</translation>
    </message>
    <message>
        <source>Found %1 on %2</source>
        <translation>%2 で %1 が見つかりました</translation>
    </message>
    <message>
        <source>No radio answered on 1 port</source>
        <translation>1 個のポートで応答した無線機はありません</translation>
    </message>
    <message>
        <source>No radio answered on %1 ports</source>
        <translation>%1 個のポートで応答した無線機はありません</translation>
    </message>
    <message>
        <source>P&amp;rintout</source>
        <translation>印刷する内容(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Report</source>
        <translation>レポート(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Channel Table</source>
        <translation>チャンネル表(&amp;C)</translation>
    </message>
    <message>
        <source>Channel Table, &amp;Wallet Size (A6)</source>
        <translation>チャンネル表、カードサイズ (A6)(&amp;W)</translation>
    </message>
    <message>
        <source>Write not verified: the radio could not be read back</source>
        <translation>書き込みを確認できません: 無線機から読み戻せませんでした</translation>
    </message>
    <message>
        <source>Import C&amp;hannels from File...</source>
        <translation>ファイルからチャンネルをインポート(&amp;H)...</translation>
    </message>
    <message>
        <source>Import Channels from File</source>
        <translation>ファイルからチャンネルをインポート</translation>
    </message>
    <message>
        <source>Nothing imported: %1 holds no memory channels.</source>
        <translation>インポートしませんでした: %1 にはメモリーチャンネルがありません。</translation>
    </message>
    <message>
        <source><byte value="xd"/>
%1 row(s) left out: no channel for them.</source>
        <translation><byte value="xd"/>
%1 行を取り込めませんでした: 空きチャンネルがありません。</translation>
    </message>
    <message>
        <source>Filt&amp;er Channels</source>
        <translation>チャンネルの絞り込み(&amp;E)</translation>
    </message>
    <message>
        <source>Pasted from channel %1 down; the filter shows those that match.</source>
        <translation>チャンネル %1 から下へ貼り付けました。絞り込みに一致するチャンネルだけが表示されます。</translation>
    </message>
    <message>
        <source>Drop</source>
        <translation>ドロップ</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>移動</translation>
    </message>
    <message>
        <source>New &amp;Window</source>
        <translation>新しいウィンドウ(&amp;W)</translation>
    </message>
    <message>
        <source>C&amp;lose Window</source>
        <translation>ウィンドウを閉じる(&amp;L)</translation>
    </message>
    <message>
        <source>The %1 channels dragged do not fit below channel %2: nothing was moved.</source>
        <translation>ドラッグした %1 個のチャンネルはチャンネル %2 より下に収まりません。何も移動しませんでした。</translation>
    </message>
    <message>
        <source>Another window is using %1 for a transfer. Try again when it has finished.</source>
        <translation>別のウィンドウが %1 で転送中です。終了してからもう一度お試しください。</translation>
    </message>
    <message>
        <source>Save &amp;Diagnostics...</source>
        <translation>診断情報の保存(&amp;D)...</translation>
    </message>
    <message>
        <source>%1 is open in another window. Close it there first, or save under another name.</source>
        <translation>%1 は別のウィンドウで開かれています。先にそちらで閉じるか、別の名前で保存してください。</translation>
    </message>
    <message>
        <source>Write to Several Ra&amp;dios...</source>
        <translation>複数の無線機に書き込み(&amp;D)...</translation>
    </message>
    <message>
        <source>Writes this table to several radios at once.</source>
        <translation>この表を複数の無線機に一度に書き込みます。</translation>
    </message>
</context>
<context>
    <name>zr::frmMemEdit</name>
    <message>
        <source>Option</source>
        <translation>オプション</translation>
    </message>
    <message>
        <source>Lock Out</source>
        <translation>スキップ</translation>
    </message>
    <message>
        <source>Memory Name</source>
        <translation>メモリーネーム</translation>
    </message>
    <message>
        <source>Memory Channel Number</source>
        <translation>メモリーチャンネル番号</translation>
    </message>
    <message>
        <source>Next Channel</source>
        <translation>次のチャンネル</translation>
    </message>
    <message>
        <source>Previous Channel</source>
        <translation>前のチャンネル</translation>
    </message>
</context>
<context>
    <name>zr::frmMemoryMap</name>
    <message>
        <source>Memory Map</source>
        <translation>メモリーマップ</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>OK(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>キャンセル(&amp;C)</translation>
    </message>
</context>
<context>
    <name>zr::frmModel</name>
    <message>
        <source>Model Select</source>
        <translation>機種の選択</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>zr::frmStart</name>
    <message>
        <source>Welcome</source>
        <translation>ようこそ</translation>
    </message>
    <message>
        <source>Programming tool for FM transceivers</source>
        <translation>FMトランシーバー用プログラミングツール</translation>
    </message>
</context>
<context>
    <name>zr::frmVFOEdit</name>
    <message>
        <source>Program VFO</source>
        <translation>プログラムVFO</translation>
    </message>
    <message>
        <source>Option</source>
        <translation>オプション</translation>
    </message>
    <message>
        <source>High</source>
        <translation>ハイ</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>ロー</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>送信出力</translation>
    </message>
    <message>
        <source>Lower limit in MHz</source>
        <translation>下限 (MHz)</translation>
    </message>
    <message>
        <source>Upper limit in MHz</source>
        <translation>上限 (MHz)</translation>
    </message>
</context>
</TS>
