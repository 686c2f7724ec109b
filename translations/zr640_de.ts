<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>ChannelCard</name>
    <message>
        <source>Tone</source>
        <translation>Ton</translation>
    </message>
    <message>
        <source>Ch</source>
        <translation>Kan.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Receive</source>
        <translation>Empfang</translation>
    </message>
    <message>
        <source>Transmit</source>
        <translation>Senden</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Schritt</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modus</translation>
    </message>
    <message>
        <source>Lock Out</source>
        <translation>Überspr.</translation>
    </message>
</context>
<context>
    <name>ChannelCardPrinter</name>
    <message>
        <source>Page %1 of %2</source>
        <translation>Seite %1 von %2</translation>
    </message>
</context>
<context>
    <name>ChannelMerge</name>
    <message>
        <source>row %1 (Location %2) -&gt; channel %3</source>
        <translation>Zeile %1 (Location %2) -&gt; Kanal %3</translation>
    </message>
    <message>
        <source>row %1 (Location %2): no empty channel left</source>
        <translation>Zeile %1 (Location %2): kein leerer Kanal mehr frei</translation>
    </message>
    <message>
        <source>row %1 (Location %2): no channel left after channel %3</source>
        <translation>Zeile %1 (Location %2): nach Kanal %3 ist kein Kanal mehr frei</translation>
    </message>
    <message>
        <source>row %1 (Location %2): not one of the %3 memory channels</source>
        <translation>Zeile %1 (Location %2): keiner der %3 Speicherkanäle</translation>
    </message>
    <message>
        <source>Nothing imported: channel %1 is not one of the %2 memory channels.</source>
        <translation>Nichts importiert: Kanal %1 ist keiner der %2 Speicherkanäle.</translation>
    </message>
    <message>
        <source>Nothing imported: inserting %1 channel(s) at channel %2 would push %3 used channel(s) off the end of the %4 memory channels, the first of them channel %5.</source>
        <translation>Nichts importiert: %1 Kanal/Kanäle bei Kanal %2 einzufügen würde %3 belegte(n) Kanal/Kanäle über das Ende der %4 Speicherkanäle hinausschieben, als ersten Kanal %5.</translation>
    </message>
    <message>
        <source>Channel names are not imported: a 200-channel radio keeps no names.</source>
        <translation>Kanalnamen werden nicht importiert: Ein Funkgerät mit 200 Kanälen speichert keine Namen.</translation>
    </message>
    <message>
        <source>the channel holds bytes no channel has</source>
        <translation>der Kanal enthält Bytes, die kein Kanal hat</translation>
    </message>
    <message>
        <source>row %1 (Location %2): %3; skipped</source>
        <translation>Zeile %1 (Location %2): %3; übersprungen</translation>
    </message>
</context>
<context>
    <name>Compare</name>
    <message>
        <source>The radio holds the same as the file.</source>
        <translation>Das Funkgerät enthält dasselbe wie die Datei.</translation>
    </message>
</context>
<context>
    <name>Grids</name>
    <message>
        <source>ch.</source>
        <translation>Kan.</translation>
    </message>
    <message>
        <source>Rx(Tx)Freq.</source>
        <translation>E(S)-Frequenz</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Band</source>
        <translation>Band</translation>
    </message>
    <message>
        <source>Freq.</source>
        <translation>Freq.</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>DTMF Code</source>
        <translation>DTMF-Code</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Invalid channel Number.</source>
        <translation>Ungültige Kanalnummer.</translation>
    </message>
    <message>
        <source>Please check and try again.</source>
        <translation>Bitte prüfen und erneut versuchen.</translation>
    </message>
    <message>
        <source>The frequency has been rounded to the nearest appropriate frequency.</source>
        <translation>Die Frequenz wurde auf die nächste passende Frequenz gerundet.</translation>
    </message>
    <message>
        <source>Invalid character.</source>
        <translation>Ungültiges Zeichen.</translation>
    </message>
    <message>
        <source>You changed the model.</source>
        <translation>Sie haben das Modell geändert.</translation>
    </message>
    <message>
        <source>The date will be cleared.</source>
        <translation>Die Daten werden gelöscht.</translation>
    </message>
    <message>
        <source>Incorrect File Type.</source>
        <translation>Falscher Dateityp.</translation>
    </message>
    <message>
        <source>Data has been changed.</source>
        <translation>Die Daten wurden geändert.</translation>
    </message>
    <message>
        <source>Do you want to save the changes ?</source>
        <translation>Möchten Sie die Änderungen speichern?</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Lesen</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>Schreiben</translation>
    </message>
    <message>
        <source>Reading the data from the transceiver.</source>
        <translation>Die Daten werden aus dem Funkgerät gelesen.</translation>
    </message>
    <message>
        <source>Writing data to the transceiver.</source>
        <translation>Die Daten werden in das Funkgerät geschrieben.</translation>
    </message>
    <message>
        <source>Communication timeout error.</source>
        <translation>Zeitüberschreitung bei der Verbindung zum Funkgerät.</translation>
    </message>
    <message>
        <source>The transceiver is no suppored with this software.</source>
        <translation>Dieses Funkgerät wird von dieser Software nicht unterstützt.</translation>
    </message>
    <message>
        <source>Please confirm the transceiver mode name.</source>
        <translation>Bitte prüfen Sie die Modellbezeichnung des Funkgeräts.</translation>
    </message>
    <message>
        <source>The market code selected in this software does not </source>
        <translation>Der in dieser Software gewählte Marktcode stimmt nicht </translation>
    </message>
    <message>
        <source>match the market code of the connected transceiver,</source>
        <translation>mit dem Marktcode des angeschlossenen Funkgeräts überein.</translation>
    </message>
    <message>
        <source>If you continue to write to the transceiver,the Memory </source>
        <translation>Wenn Sie mit dem Schreiben fortfahren, werden die Daten der </translation>
    </message>
    <message>
        <source>Channel data may not be written.</source>
        <translation>Speicherkanäle möglicherweise nicht geschrieben.</translation>
    </message>
    <message>
        <source>Do you wish to continue writing?</source>
        <translation>Möchten Sie mit dem Schreiben fortfahren?</translation>
    </message>
    <message>
        <source>Confirm that the transceiver has been connected to the PC.</source>
        <translation>Prüfen Sie, ob das Funkgerät mit dem PC verbunden ist.</translation>
    </message>
    <message>
        <source>Do you want to write to the transceiver?</source>
        <translation>Möchten Sie in das Funkgerät schreiben?</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>for </source>
        <translation>für </translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>You are changing the total number of memory channels.</source>
        <translation>Sie ändern die Gesamtzahl der Speicherkanäle.</translation>
    </message>
    <message>
        <source>Do you want to continue?</source>
        <translation>Möchten Sie fortfahren?</translation>
    </message>
    <message>
        <source>Priority Scan is turned ON.</source>
        <translation>Der Prioritätssuchlauf ist eingeschaltet.</translation>
    </message>
    <message>
        <source>You cannot delete the PR channel Frequency when Priority Scan is ON.</source>
        <translation>Die Frequenz des PR-Kanals kann nicht gelöscht werden, solange der Prioritätssuchlauf eingeschaltet ist.</translation>
    </message>
    <message>
        <source>Priority Scan cannot be turned ON unless the PR(Prority) channel frequency is configured.</source>
        <translation>Der Prioritätssuchlauf kann erst eingeschaltet werden, wenn die Frequenz des PR-Kanals (Prioritätskanal) eingestellt ist.</translation>
    </message>
</context>
<context>
    <name>Models</name>
    <message>
        <source>QM-640A-1(U.S.A/Canada)</source>
        <translation>QM-640A-1(USA/Kanada)</translation>
    </message>
    <message>
        <source>QM-640E(Europe)</source>
        <translation>QM-640E(Europa)</translation>
    </message>
    <message>
        <source>QM-640A-2(General market)-M2</source>
        <translation>QM-640A-2(Allgemeiner Markt)-M2</translation>
    </message>
    <message>
        <source>QM-640A-3(General market)-M3</source>
        <translation>QM-640A-3(Allgemeiner Markt)-M3</translation>
    </message>
    <message>
        <source>QM-640A-4(General market)-M4</source>
        <translation>QM-640A-4(Allgemeiner Markt)-M4</translation>
    </message>
    <message>
        <source>QM-840A-1(General market)-C</source>
        <translation>QM-840A-1(Allgemeiner Markt)-C</translation>
    </message>
    <message>
        <source>QM-840A-2(General market)-C2</source>
        <translation>QM-840A-2(Allgemeiner Markt)-C2</translation>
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
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>Radio</name>
    <message>
        <source>The device lets neither your user nor its group %1 read and write it; ask the administrator to give the group %1 read and write rights (a udev rule).</source>
        <translation>Das Gerät erlaubt weder Ihrem Benutzer noch seiner Gruppe %1 Lesen und Schreiben; bitten Sie den Administrator, der Gruppe %1 Lese- und Schreibrechte zu geben (eine udev-Regel).</translation>
    </message>
    <message>
        <source>Your user is in the %1 group, but this session started before it joined: log out and in again (or restart).</source>
        <translation>Ihr Benutzer gehört zur Gruppe %1, aber diese Sitzung begann vor dem Beitritt: Melden Sie sich ab und wieder an (oder starten Sie neu).</translation>
    </message>
    <message>
        <source>To use this port, add your user to the %1 group (sudo usermod -aG %1 $USER), then log in again.</source>
        <translation>Um diesen Anschluss zu nutzen, fügen Sie Ihren Benutzer der Gruppe %1 hinzu (sudo usermod -aG %1 $USER) und melden Sie sich dann neu an.</translation>
    </message>
    <message>
        <source>Another program holds this port. Close it and try again; on Linux it is often ModemManager (sudo systemctl stop ModemManager) or brltty, the braille display driver, taking the cable for a display. Keep brltty for braille displays: update it, or turn off only its udev rule for the cable&apos;s chip (the README shows how). fuser -v %1 shows which program holds the port.</source>
        <translation>Ein anderes Programm belegt diesen Anschluss. Schließen Sie es und versuchen Sie es erneut; unter Linux ist es oft ModemManager (sudo systemctl stop ModemManager) oder brltty, der Treiber für Braillezeilen, der das Kabel für eine Braillezeile hält. Behalten Sie brltty für Braillezeilen: Aktualisieren Sie es, oder schalten Sie nur seine udev-Regel für den Chip des Kabels ab (die README zeigt, wie). fuser -v %1 zeigt, welches Programm den Anschluss belegt.</translation>
    </message>
    <message>
        <source>Another program holds this port. Close it and try again.</source>
        <translation>Ein anderes Programm belegt diesen Anschluss. Schließen Sie es und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Check that the cable is seated in both ends, that the radio is switched on, and that this is the radio&apos;s port (Radio &gt; Port Select &gt; Find Radio..., or zr640-cli ports --probe).</source>
        <translation>Prüfen Sie, ob das Kabel an beiden Enden fest sitzt, das Funkgerät eingeschaltet ist und dies der Anschluss des Funkgeräts ist (Funkgerät &gt; Anschluss wählen &gt; Funkgerät suchen... oder zr640-cli ports --probe).</translation>
    </message>
    <message>
        <source>%1  %2, market code %3, %4 channels</source>
        <translation>%1  %2, Marktcode %3, %4 Kanäle</translation>
    </message>
    <message>
        <source>model %1</source>
        <translation>Modell %1</translation>
    </message>
    <message>
        <source>The port refused the data.</source>
        <translation>Der Anschluss hat die Daten nicht angenommen.</translation>
    </message>
    <message>
        <source>no radio answered</source>
        <translation>kein Funkgerät hat geantwortet</translation>
    </message>
    <message>
        <source>Windows port name</source>
        <translation>Windows-Anschlussname</translation>
    </message>
    <message>
        <source>from %1</source>
        <translation>aus %1</translation>
    </message>
    <message>
        <source>from the setting %1</source>
        <translation>aus der Einstellung %1</translation>
    </message>
    <message>
        <source>default</source>
        <translation>Vorgabe</translation>
    </message>
    <message>
        <source>%1 is not a port number: the ports are COM%2 to COM%3.</source>
        <translation>%1 ist keine Anschlussnummer: Die Anschlüsse sind COM%2 bis COM%3.</translation>
    </message>
    <message>
        <source>set for COM%1</source>
        <translation>für COM%1 eingestellt</translation>
    </message>
    <message>
        <source>serial %1</source>
        <translation>Seriennummer %1</translation>
    </message>
    <message>
        <source>(absent)</source>
        <translation>(nicht vorhanden)</translation>
    </message>
    <message>
        <source>COM%1 stays %2: the environment variable ZR640_COM%1 sets it.</source>
        <translation>COM%1 bleibt %2: Die Umgebungsvariable ZR640_COM%1 legt es fest.</translation>
    </message>
    <message>
        <source>COM%1 could not be set to %2: the settings file %3 cannot be written.</source>
        <translation>COM%1 konnte nicht auf %2 gesetzt werden: Die Einstellungsdatei %3 kann nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>The radio answered %1 wrongly.</source>
        <translation>Das Funkgerät hat auf %1 falsch geantwortet.</translation>
    </message>
    <message>
        <source>The radio answered %1 wrongly %2 times in a row.</source>
        <translation>Das Funkgerät hat auf %1 %2-mal hintereinander falsch geantwortet.</translation>
    </message>
    <message>
        <source>The line to the radio failed while sending %1.</source>
        <translation>Die Verbindung zum Funkgerät ist beim Senden von %1 ausgefallen.</translation>
    </message>
    <message>
        <source>The line to the radio failed %1 times in a row while sending %2.</source>
        <translation>Die Verbindung zum Funkgerät ist beim Senden von %2 %1-mal hintereinander ausgefallen.</translation>
    </message>
    <message>
        <source>The menu settings received were not kept: backups are turned off (BackupsKept is 0).</source>
        <translation>Die empfangenen Menüeinstellungen wurden nicht aufbewahrt: Sicherungen sind ausgeschaltet (BackupsKept ist 0).</translation>
    </message>
    <message>
        <source>The menu settings received could not be kept.</source>
        <translation>Die empfangenen Menüeinstellungen konnten nicht aufbewahrt werden.</translation>
    </message>
    <message>
        <source>The menu settings received are kept in %1.</source>
        <translation>Die empfangenen Menüeinstellungen sind in %1 aufbewahrt.</translation>
    </message>
    <message>
        <source>The 1 channel received was not kept: backups are turned off (BackupsKept is 0).</source>
        <translation>Der eine empfangene Kanal wurde nicht aufbewahrt: Sicherungen sind ausgeschaltet (BackupsKept ist 0).</translation>
    </message>
    <message>
        <source>The 1 channel received could not be kept.</source>
        <translation>Der eine empfangene Kanal konnte nicht aufbewahrt werden.</translation>
    </message>
    <message>
        <source>The 1 channel received is kept in %1.</source>
        <translation>Der eine empfangene Kanal ist in %1 aufbewahrt.</translation>
    </message>
    <message>
        <source>The %1 channels received were not kept: backups are turned off (BackupsKept is 0).</source>
        <translation>Die %1 empfangenen Kanäle wurden nicht aufbewahrt: Sicherungen sind ausgeschaltet (BackupsKept ist 0).</translation>
    </message>
    <message>
        <source>The %1 channels received could not be kept.</source>
        <translation>Die %1 empfangenen Kanäle konnten nicht aufbewahrt werden.</translation>
    </message>
    <message>
        <source>The %1 channels received are kept in %2.</source>
        <translation>Die %1 empfangenen Kanäle sind in %2 aufbewahrt.</translation>
    </message>
    <message>
        <source>The radio&apos;s reply to %1 was not understood: %2</source>
        <translation>Die Antwort des Funkgeräts auf %1 war nicht verständlich: %2</translation>
    </message>
    <message>
        <source>The radio reports the market code %1, which this program does not know.</source>
        <translation>Das Funkgerät meldet den Marktcode %1, den dieses Programm nicht kennt.</translation>
    </message>
    <message>
        <source>A serial trace shows what the radio sent (Radio &gt; Serial Trace..., or zr640-cli --trace FILE); please attach it when you report the problem.</source>
        <translation>Eine serielle Aufzeichnung zeigt, was das Funkgerät gesendet hat (Funkgerät Ein serielles Protokoll zeigt, was das Funkgerät gesendet hat (Funkgerät &gt; Serielles Protokoll... oder zr640-cli --trace DATEI); bitte legen Sie es bei, wenn Sie das Problem melden.gt; Serielle Aufzeichnung... oder zr640-cli --trace DATEI); bitte legen Sie sie bei, wenn Sie das Problem melden.</translation>
    </message>
    <message>
        <source>The radio may now hold some of the new menu settings and some of its old ones; write again to finish.</source>
        <translation>Das Funkgerät enthält jetzt möglicherweise teils neue, teils alte Menüeinstellungen; schreiben Sie erneut, um den Vorgang abzuschließen.</translation>
    </message>
    <message>
        <source>No channel was written: the radio holds its old channels; write again.</source>
        <translation>Es wurde kein Kanal geschrieben: Das Funkgerät enthält seine alten Kanäle; schreiben Sie erneut.</translation>
    </message>
    <message>
        <source>The radio now holds all the channels written, but what was to follow them may still be old; write again to finish.</source>
        <translation>Das Funkgerät enthält jetzt alle geschriebenen Kanäle, was danach folgen sollte, kann aber noch alt sein; schreiben Sie erneut, um den Vorgang abzuschließen.</translation>
    </message>
    <message>
        <source>The radio now holds the channels written before the write was cancelled (%1 to %2) and its old channels after them; write again to finish.</source>
        <translation>Das Funkgerät enthält jetzt die vor dem Abbruch geschriebenen Kanäle (%1 bis %2) und danach seine alten Kanäle; schreiben Sie erneut, um den Vorgang abzuschließen.</translation>
    </message>
    <message>
        <source>The radio now holds the channels written before the failure (%1 to %2) and its old channels after them; write again to finish.</source>
        <translation>Das Funkgerät enthält jetzt die vor dem Fehler geschriebenen Kanäle (%1 bis %2) und danach seine alten Kanäle; schreiben Sie erneut, um den Vorgang abzuschließen.</translation>
    </message>
    <message>
        <source>%1 is not a serial port (%2)</source>
        <translation>%1 ist keine serielle Schnittstelle (%2)</translation>
    </message>
    <message>
        <source>A PL2303 chip its maker no longer supports: use a cable with an FTDI or CP210x chip, or an older driver.</source>
        <translation>Ein PL2303-Chip, den sein Hersteller nicht mehr unterstützt: Nehmen Sie ein Kabel mit FTDI- oder CP210x-Chip oder einen älteren Treiber.</translation>
    </message>
    <message>
        <source>A counterfeit PL2303 chip, which often loses bytes: use a cable with an FTDI or CP210x chip.</source>
        <translation>Ein gefälschter PL2303-Chip, der oft Bytes verliert: Nehmen Sie ein Kabel mit FTDI- oder CP210x-Chip.</translation>
    </message>
    <message>
        <source>Prolific PL2303: counterfeits are common; on Windows it needs a driver that supports the chip&apos;s revision.</source>
        <translation>Prolific PL2303: Fälschungen sind häufig; unter Windows braucht er einen Treiber, der die Revision des Chips unterstützt.</translation>
    </message>
    <message>
        <source>WCH CH340: on Windows, install the driver from the chip maker&apos;s site.</source>
        <translation>WCH CH340: Unter Windows den Treiber von der Website des Chipherstellers installieren.</translation>
    </message>
    <message>
        <source>WCH CH341: on Windows, install the driver from the chip maker&apos;s site.</source>
        <translation>WCH CH341: Unter Windows den Treiber von der Website des Chipherstellers installieren.</translation>
    </message>
    <message>
        <source>FTDI: works well; a latency timer of 1 ms makes transfers fast.</source>
        <translation>FTDI: funktioniert gut; ein Latenz-Timer von 1 ms macht Übertragungen schnell.</translation>
    </message>
    <message>
        <source>Silicon Labs CP210x: works well.</source>
        <translation>Silicon Labs CP210x: funktioniert gut.</translation>
    </message>
    <message>
        <source>The cable on %1 holds each reply back %2 ms (its latency timer), which slows transfers. The udev rule installed with the program sets 1 ms when the cable is plugged in; or run: echo 1 | sudo tee %3</source>
        <translation>Das Kabel an %1 hält jede Antwort %2 ms zurück (sein Latenz-Timer), das verlangsamt Übertragungen. Die mit dem Programm installierte udev-Regel stellt beim Einstecken 1 ms ein; oder führen Sie aus: echo 1 | sudo tee %3</translation>
    </message>
    <message>
        <source>The zr640 package installs a udev rule (60-zr640-cables.rules) that lets the person at the desktop open the common cable chips and keeps ModemManager away; unplug and plug in the cable once after installing.</source>
        <translation>Das Paket zr640 installiert eine udev-Regel (60-zr640-cables.rules), mit der die Person am Desktop die gängigen Kabelchips öffnen kann und die ModemManager fernhält; ziehen Sie das Kabel nach der Installation einmal ab und stecken Sie es wieder ein.</translation>
    </message>
    <message>
        <source>trace: %1</source>
        <translation>Trace: %1</translation>
    </message>
    <message>
        <source>market code %1 is a %2, the file is for a %3</source>
        <translation>Marktcode %1 ist ein %2, die Datei ist für ein %3</translation>
    </message>
    <message>
        <source>written, but the read-back failed: %1</source>
        <translation>geschrieben, aber das Zurücklesen ist fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>read back, the radio differs from the file in %1 place(s)</source>
        <translation>zurückgelesen weicht das Funkgerät an %1 Stelle(n) von der Datei ab</translation>
    </message>
    <message>
        <source>written; the read-back was cancelled</source>
        <translation>geschrieben; das Zurücklesen wurde abgebrochen</translation>
    </message>
</context>
<context>
    <name>ReportPrinter</name>
    <message>
        <source>PDF Files (*.pdf)|*.pdf</source>
        <translation>PDF-Dateien (*.pdf)|*.pdf</translation>
    </message>
    <message>
        <source>The report could not be printed.</source>
        <translation>Der Bericht konnte nicht gedruckt werden.</translation>
    </message>
    <message>
        <source>The report could not be printed on %1.</source>
        <translation>Der Bericht konnte nicht auf %1 gedruckt werden.</translation>
    </message>
    <message>
        <source>Export PDF</source>
        <translation>PDF exportieren</translation>
    </message>
    <message>
        <source>The PDF file could not be written.<byte value="xd"/>
%1<byte value="xd"/>
%2</source>
        <translation>Die PDF-Datei konnte nicht geschrieben werden.<byte value="xd"/>
%1<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>The report could not be drawn.</source>
        <translation>Der Bericht konnte nicht gezeichnet werden.</translation>
    </message>
    <message>
        <source>The file %1 could not be written.</source>
        <translation>Die Datei %1 konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>No printer is installed.</source>
        <translation>Es ist kein Drucker installiert.</translation>
    </message>
    <message>
        <source>The printer is stopped or not accepting jobs.</source>
        <translation>Der Drucker ist angehalten oder nimmt keine Aufträge an.</translation>
    </message>
</context>
<context>
    <name>SaveNames</name>
    <message>
        <source>%1 already exists.<byte value="xd"/>
Do you want to replace it?</source>
        <translation>%1 ist bereits vorhanden.<byte value="xd"/>
Möchten Sie die Datei ersetzen?</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>OFF</source>
        <translation>AUS</translation>
    </message>
    <message>
        <source>Po&amp;wer</source>
        <translation>&amp;Energie</translation>
    </message>
    <message>
        <source>Auto Power Off</source>
        <translation>Automatische Abschaltung</translation>
    </message>
    <message>
        <source>&amp;Scan</source>
        <translation>Such&amp;lauf</translation>
    </message>
    <message>
        <source>Priority Scan</source>
        <translation>Prioritätssuchlauf</translation>
    </message>
    <message>
        <source>Scan Resume</source>
        <translation>Suchlauf fortsetzen</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Carrier</source>
        <translation>Träger</translation>
    </message>
    <message>
        <source>Seek</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Re&amp;peater</source>
        <translation>&amp;Relais</translation>
    </message>
    <message>
        <source>Automatic Repeater Offset</source>
        <translation>Automatische Relaisablage</translation>
    </message>
    <message>
        <source>1750Hz Tone Hold</source>
        <translation>1750-Hz-Ton halten</translation>
    </message>
    <message>
        <source>CALL Key</source>
        <translation>CALL-Taste</translation>
    </message>
    <message>
        <source>CALL</source>
        <translation>CALL</translation>
    </message>
    <message>
        <source>1750Hz Tone</source>
        <translation>1750-Hz-Ton</translation>
    </message>
    <message>
        <source>RX/TX</source>
        <translation>Empfang/Senden</translation>
    </message>
    <message>
        <source>Tune Enable</source>
        <translation>Abstimmung freigeben</translation>
    </message>
    <message>
        <source>Key Beep</source>
        <translation>Tastenton</translation>
    </message>
    <message>
        <source>Busy Ch Lockout</source>
        <translation>Sendesperre bei belegtem Kanal</translation>
    </message>
    <message>
        <source>S-Meter Squelch</source>
        <translation>S-Meter-Rauschsperre</translation>
    </message>
    <message>
        <source>Squelch Hang Time</source>
        <translation>Haltezeit der Rauschsperre</translation>
    </message>
    <message>
        <source>Time Out Timer</source>
        <translation>Sendezeitbegrenzung</translation>
    </message>
    <message>
        <source>D&amp;TMF</source>
        <translation>D&amp;TMF</translation>
    </message>
    <message>
        <source>DTMF Lock</source>
        <translation>DTMF-Sperre</translation>
    </message>
    <message>
        <source>DTMF Hold</source>
        <translation>DTMF halten</translation>
    </message>
    <message>
        <source>DTMF Monitor</source>
        <translation>DTMF mithören</translation>
    </message>
    <message>
        <source>DTMF Pause</source>
        <translation>DTMF-Pause</translation>
    </message>
    <message>
        <source>DTMF Speed</source>
        <translation>DTMF-Tempo</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Schnell</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Langsam</translation>
    </message>
    <message>
        <source>PF &amp;Key</source>
        <translation>PF-&amp;Tasten</translation>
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
        <translation>&amp;Helligkeit</translation>
    </message>
    <message>
        <source>Auto Brightness</source>
        <translation>Automatische Helligkeit</translation>
    </message>
    <message>
        <source>&amp;Other</source>
        <translation>S&amp;onstiges</translation>
    </message>
    <message>
        <source>Power-on Message</source>
        <translation>Einschaltmeldung</translation>
    </message>
    <message>
        <source>Key Lock</source>
        <translation>Tastensperre</translation>
    </message>
    <message>
        <source>Memory Name</source>
        <translation>Speichernamen anzeigen</translation>
    </message>
    <message>
        <source>Mic Key Lock</source>
        <translation>Mikrofon-Tastensperre</translation>
    </message>
    <message>
        <source>Data Speed</source>
        <translation>Datenrate</translation>
    </message>
    <message>
        <source>1200bps</source>
        <translation>1200 bit/s</translation>
    </message>
    <message>
        <source>9600bps</source>
        <translation>9600 bit/s</translation>
    </message>
</context>
<context>
    <name>Slots</name>
    <message>
        <source>Channel %1</source>
        <translation>Kanal %1</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Kommentar</translation>
    </message>
</context>
<context>
    <name>Store</name>
    <message>
        <source>The backups folder %1 could not be created.</source>
        <translation>Der Sicherungsordner %1 konnte nicht angelegt werden.</translation>
    </message>
    <message>
        <source>The backup %1 could not be written: %2</source>
        <translation>Die Sicherung %1 konnte nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Old backups could not be deleted: %1</source>
        <translation>Alte Sicherungen konnten nicht gelöscht werden: %1</translation>
    </message>
    <message>
        <source>The settings in %1 hold %2=%3, not %4; %5 is used.</source>
        <translation>Die Einstellungen in %1 enthalten %2=%3, %4; %5 wird verwendet.</translation>
    </message>
    <message>
        <source>The settings could not be written to %1.</source>
        <translation>Die Einstellungen konnten nicht in %1 geschrieben werden.</translation>
    </message>
    <message>
        <source>The settings in %1 are damaged.</source>
        <translation>Die Einstellungen in %1 sind beschädigt.</translation>
    </message>
    <message>
        <source>the defaults are used (LastModel %1, ComPort %2).</source>
        <translation>es werden die Vorgaben verwendet (LastModel %1, ComPort %2).</translation>
    </message>
    <message>
        <source>The settings in %1 are damaged; %2</source>
        <translation>Die Einstellungen in %1 sind beschädigt; %2</translation>
    </message>
    <message>
        <source>The settings in %1 could not be read; %2</source>
        <translation>Die Einstellungen in %1 konnten nicht gelesen werden; %2</translation>
    </message>
    <message>
        <source>a model code</source>
        <translation>kein Modellcode</translation>
    </message>
    <message>
        <source>a port from 1 to 10</source>
        <translation>kein Anschluss von 1 bis 10</translation>
    </message>
    <message>
        <source>The settings could not be written to %1: %2</source>
        <translation>Die Einstellungen konnten nicht in %1 geschrieben werden: %2</translation>
    </message>
    <message>
        <source>the temporary file %1 could not be written</source>
        <translation>die temporäre Datei %1 konnte nicht geschrieben werden</translation>
    </message>
    <message>
        <source>its folder %1 could not be made</source>
        <translation>ihr Ordner %1 konnte nicht angelegt werden</translation>
    </message>
    <message>
        <source>The damaged settings file %1 could not be kept as %2: %3</source>
        <translation>Die beschädigte Einstellungsdatei %1 konnte nicht als %2 aufbewahrt werden: %3</translation>
    </message>
    <message>
        <source>The settings in %1 were damaged while the program ran; they were written afresh from the program&apos;s own values, and the damaged file is kept as %2.</source>
        <translation>Die Einstellungen in %1 wurden beschädigt, während das Programm lief; sie wurden aus den eigenen Werten des Programms neu geschrieben, und die beschädigte Datei ist als %2 aufbewahrt.</translation>
    </message>
    <message>
        <source>The damaged file is kept as %1.</source>
        <translation>Die beschädigte Datei ist als %1 aufbewahrt.</translation>
    </message>
    <message>
        <source>The settings file %1 could not be read, so it is left as it is.</source>
        <translation>Die Einstellungsdatei %1 konnte nicht gelesen werden und bleibt daher unverändert.</translation>
    </message>
</context>
<context>
    <name>Summary</name>
    <message>
        <source>Tx Frequency: </source>
        <translation>Sendefrequenz: </translation>
    </message>
    <message>
        <source>Offset :</source>
        <translation>Ablage: </translation>
    </message>
    <message>
        <source>Programmable VFO : </source>
        <translation>Programm-VFO: </translation>
    </message>
</context>
<context>
    <name>Toolbar</name>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Lesen</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>Schreiben</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Ausschneiden</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>Rückgängig: %1</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>Wiederherstellen: %1</translation>
    </message>
</context>
<context>
    <name>zr::ChangeChannelsDialog</name>
    <message>
        <source>unchanged</source>
        <translation>unverändert</translation>
    </message>
    <message>
        <source>Change Selected Channels</source>
        <translation>Ausgewählte Kanäle ändern</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Ein</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>Simplex</source>
        <translation>Simplex</translation>
    </message>
    <message>
        <source>Plus Shift</source>
        <translation>Ablage +</translation>
    </message>
    <message>
        <source>Minus Shift</source>
        <translation>Ablage −</translation>
    </message>
    <message>
        <source>Tone</source>
        <translation>Ton</translation>
    </message>
    <message>
        <source>Tone Frequency</source>
        <translation>Tonfrequenz</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Schrittweite</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>Ablage</translation>
    </message>
    <message>
        <source>Offset (MHz)</source>
        <translation>Ablage (MHz)</translation>
    </message>
    <message>
        <source>Tone/CTCSS/DCS</source>
        <translation>Ton/CTCSS/DCS</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>Umkehr</translation>
    </message>
    <message>
        <source>Beat Shift</source>
        <translation>Taktverschiebung</translation>
    </message>
    <message>
        <source>FM Narrow</source>
        <translation>FM schmal</translation>
    </message>
    <message>
        <source>Lock Out</source>
        <translation>Im Suchlauf überspringen</translation>
    </message>
    <message>
        <source>%1 selected channels; empty ones are left as they are.</source>
        <translation>%1 ausgewählte Kanäle; leere bleiben, wie sie sind.</translation>
    </message>
    <message>
        <source>DCS Code</source>
        <translation>DCS-Code</translation>
    </message>
</context>
<context>
    <name>zr::ChannelControls</name>
    <message>
        <source>Frequency</source>
        <translation>Frequenz</translation>
    </message>
    <message>
        <source>Rx Frequency</source>
        <translation>Empfangsfrequenz</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Schrittweite</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Ablage</translation>
    </message>
    <message>
        <source>Tx Frequency</source>
        <translation>Sendefrequenz</translation>
    </message>
    <message>
        <source>Rx Frequency Step</source>
        <translation>Schrittweite der Empfangsfrequenz</translation>
    </message>
    <message>
        <source>Tx Frequency Step</source>
        <translation>Schrittweite der Sendefrequenz</translation>
    </message>
    <message>
        <source>Split Channel</source>
        <translation>Split-Kanal</translation>
    </message>
    <message>
        <source>Simplex</source>
        <translation>Simplex</translation>
    </message>
    <message>
        <source>Plus Shift</source>
        <translation>Ablage +</translation>
    </message>
    <message>
        <source>Minus Shift</source>
        <translation>Ablage −</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>Umkehr</translation>
    </message>
    <message>
        <source>Tone/CTCSS/DCS</source>
        <translation>Ton/CTCSS/DCS</translation>
    </message>
    <message>
        <source>Tone</source>
        <translation>Ton</translation>
    </message>
    <message>
        <source>Tone Frequency</source>
        <translation>Tonfrequenz</translation>
    </message>
    <message>
        <source>CTCSS Frequency</source>
        <translation>CTCSS-Frequenz</translation>
    </message>
    <message>
        <source>DCS Code</source>
        <translation>DCS-Code</translation>
    </message>
    <message>
        <source>Beat Shift</source>
        <translation>Taktverschiebung</translation>
    </message>
    <message>
        <source>FM Narrow</source>
        <translation>FM schmal</translation>
    </message>
</context>
<context>
    <name>zr::ChannelEditorDialog</name>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>%1 MHz is off the %2 step; a change here makes it %3 MHz.</source>
        <translation>%1 MHz liegt nicht im %2-Raster; eine Änderung hier macht daraus %3 MHz.</translation>
    </message>
    <message>
        <source>%1 MHz is outside the band %2-%3 MHz; a change here makes it %4 MHz.</source>
        <translation>%1 MHz liegt außerhalb des Bands %2-%3 MHz; eine Änderung hier macht daraus %4 MHz.</translation>
    </message>
    <message>
        <source>%1 MHz is outside the Program VFO range %2-%3 MHz; a change here makes it %4 MHz.</source>
        <translation>%1 MHz liegt außerhalb des Programm-VFO-Bereichs %2-%3 MHz; eine Änderung hier macht daraus %4 MHz.</translation>
    </message>
    <message>
        <source>An offset of %1 MHz is off the 50KHz grid; a change here makes it %2 MHz.</source>
        <translation>Eine Ablage von %1 MHz liegt nicht im 50KHz-Raster; eine Änderung hier macht daraus %2 MHz.</translation>
    </message>
    <message>
        <source>An offset of %1 MHz is above the %2 MHz limit; a change here makes it %3 MHz.</source>
        <translation>Eine Ablage von %1 MHz liegt über der Grenze von %2 MHz; eine Änderung hier macht daraus %3 MHz.</translation>
    </message>
    <message>
        <source>It would transmit on %1 MHz, outside the band %2-%3 MHz; choose another shift or offset.</source>
        <translation>Der Kanal würde auf %1 MHz senden, außerhalb des Bands %2-%3 MHz; wählen Sie eine andere Ablagerichtung oder Ablage.</translation>
    </message>
</context>
<context>
    <name>zr::DiagnosticsDialog</name>
    <message>
        <source>Save Diagnostics</source>
        <translation>Diagnose speichern</translation>
    </message>
    <message>
        <source>This text tells the developers about the program, the system, the serial ports and the settings, with the bytes of the last transfer with the radio. Nothing from your files is in it, and your home folder is written as ~.</source>
        <translation>Dieser Text gibt den Entwicklern Auskunft über das Programm, das System, die seriellen Anschlüsse und die Einstellungen, mit den Bytes der letzten Übertragung mit dem Funkgerät. Nichts aus Ihren Dateien ist darin, und Ihr Benutzerordner wird als ~ geschrieben.</translation>
    </message>
    <message>
        <source>Diagnostics</source>
        <translation>Diagnose</translation>
    </message>
    <message>
        <source>&amp;Save...</source>
        <translation>&amp;Speichern...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Text Files (*.txt)|*.txt</source>
        <translation>Textdateien (*.txt)|*.txt</translation>
    </message>
    <message>
        <source>The diagnostics could not be saved:</source>
        <translation>Die Diagnose konnte nicht gespeichert werden:</translation>
    </message>
</context>
<context>
    <name>zr::EditorDialog</name>
    <message>
        <source>Memory Channel</source>
        <translation>Speicherkanal</translation>
    </message>
    <message>
        <source>The contents has been changed.<byte value="xd"/>
Do you want to revise the changes?</source>
        <translation>Der Inhalt wurde geändert.<byte value="xd"/>
Möchten Sie die Änderungen übernehmen?</translation>
    </message>
</context>
<context>
    <name>zr::FindRadioDialog</name>
    <message>
        <source>&amp;Select</source>
        <translation>&amp;Auswählen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Find Radio</source>
        <translation>Funkgerät suchen</translation>
    </message>
    <message>
        <source>Trying %1 (%2 of %3)...</source>
        <translation>Versuche %1 (%2 von %3)...</translation>
    </message>
    <message>
        <source>Stopping...</source>
        <translation>Wird beendet...</translation>
    </message>
    <message>
        <source>No radio answered. Check that the cable is seated at both ends and the radio is switched on.</source>
        <translation>Kein Funkgerät hat geantwortet. Prüfen Sie, ob das Kabel an beiden Enden fest sitzt und das Funkgerät eingeschaltet ist.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>%1 radios answered. Choose the one to use.</source>
        <translation>%1 Funkgeräte haben geantwortet. Wählen Sie das gewünschte aus.</translation>
    </message>
</context>
<context>
    <name>zr::FleetWrite</name>
    <message>
        <source>%1: the trace could not be written whole (%2).</source>
        <translation>%1: Die Aufzeichnung konnte nicht vollständig geschrieben werden (%2).</translation>
    </message>
</context>
<context>
    <name>zr::FleetWriteDialog</name>
    <message>
        <source>written and verified</source>
        <translation>geschrieben und geprüft</translation>
    </message>
    <message>
        <source>written</source>
        <translation>geschrieben</translation>
    </message>
    <message>
        <source>refused: %1</source>
        <translation>abgelehnt: %1</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>abgebrochen</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>fehlgeschlagen</translation>
    </message>
    <message>
        <source>failed: %1</source>
        <translation>fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>%1, market code %2</source>
        <translation>%1, Marktcode %2</translation>
    </message>
    <message>
        <source>market code %1</source>
        <translation>Marktcode %1</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>%1 written and verified</source>
        <translation>%1 geschrieben und geprüft</translation>
    </message>
    <message>
        <source>%1 written</source>
        <translation>%1 geschrieben</translation>
    </message>
    <message>
        <source>%1 failed</source>
        <translation>%1 fehlgeschlagen</translation>
    </message>
    <message>
        <source>%1 refused</source>
        <translation>%1 abgelehnt</translation>
    </message>
    <message>
        <source>%1 cancelled</source>
        <translation>%1 abgebrochen</translation>
    </message>
    <message>
        <source>&amp;Find Radios</source>
        <translation>Funkgeräte such&amp;en</translation>
    </message>
    <message>
        <source>&amp;Verify after writing</source>
        <translation>Nach dem Schreiben &amp;prüfen</translation>
    </message>
    <message>
        <source>&amp;Write</source>
        <translation>&amp;Schreiben</translation>
    </message>
    <message>
        <source>Cancel &amp;All</source>
        <translation>&amp;Alle abbrechen</translation>
    </message>
    <message>
        <source>&amp;Save Summary...</source>
        <translation>Zusammenfassung spei&amp;chern...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Write to Several Radios</source>
        <translation>An mehrere Funkgeräte schreiben</translation>
    </message>
    <message>
        <source>&amp;Radios to write (tick their ports):</source>
        <translation>&amp;Zu beschreibende Funkgeräte (Anschlüsse ankreuzen):</translation>
    </message>
    <message>
        <source>Radios to write</source>
        <translation>Zu beschreibende Funkgeräte</translation>
    </message>
    <message>
        <source>Asks every device present for a radio and ticks those that answer.</source>
        <translation>Fragt jedes vorhandene Gerät nach einem Funkgerät und kreuzt die an, die antworten.</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alles</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>Speicher</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menü</translation>
    </message>
    <message>
        <source>Part to write</source>
        <translation>Zu schreibender Teil</translation>
    </message>
    <message>
        <source>&amp;Part:</source>
        <translation>&amp;Teil:</translation>
    </message>
    <message>
        <source>Asking %1 (%2 of %3)...</source>
        <translation>Frage %1 (%2 von %3)...</translation>
    </message>
    <message>
        <source>%1 - in use by another window</source>
        <translation>%1 - von einem anderen Fenster belegt</translation>
    </message>
    <message>
        <source>No serial device is present that could be asked.</source>
        <translation>Es ist kein serielles Gerät vorhanden, das gefragt werden könnte.</translation>
    </message>
    <message>
        <source>No radio answered on the %1 devices asked.</source>
        <translation>Auf keinem der %1 gefragten Geräte hat ein Funkgerät geantwortet.</translation>
    </message>
    <message>
        <source>A radio answered on %1 of the %2 devices asked; their ports are ticked.</source>
        <translation>Auf %1 der %2 gefragten Geräte hat ein Funkgerät geantwortet; ihre Anschlüsse sind angekreuzt.</translation>
    </message>
    <message>
        <source>Do you want to write to the radio on %1?</source>
        <translation>Möchten Sie in das Funkgerät an %1 schreiben?</translation>
    </message>
    <message>
        <source>Do you want to write to %1 radios, on %2?</source>
        <translation>Möchten Sie in %1 Funkgeräte schreiben, an %2?</translation>
    </message>
    <message>
        <source>reading back to verify...</source>
        <translation>wird zum Prüfen zurückgelesen...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>%1 progress</source>
        <translation>Fortschritt %1</translation>
    </message>
    <message>
        <source>Cancel %1</source>
        <translation>%1 abbrechen</translation>
    </message>
    <message>
        <source>cancelling...</source>
        <translation>wird abgebrochen...</translation>
    </message>
    <message>
        <source>writing...</source>
        <translation>wird geschrieben...</translation>
    </message>
    <message>
        <source>Save Summary</source>
        <translation>Zusammenfassung speichern</translation>
    </message>
    <message>
        <source>CSV Files (*.csv)|*.csv</source>
        <translation>CSV-Dateien (*.csv)|*.csv</translation>
    </message>
    <message>
        <source>The summary could not be saved.<byte value="xd"/>
%1</source>
        <translation>Die Zusammenfassung konnte nicht gespeichert werden.<byte value="xd"/>
%1</translation>
    </message>
    <message>
        <source>Summary saved in %1</source>
        <translation>Zusammenfassung gespeichert in %1</translation>
    </message>
    <message>
        <source>Stopping...</source>
        <translation>Wird angehalten...</translation>
    </message>
    <message>
        <source>Radios are still being written. Cancel them all and close when they have stopped?</source>
        <translation>Es werden noch Funkgeräte beschrieben. Alle abbrechen und schließen, sobald sie angehalten haben?</translation>
    </message>
    <message>
        <source>cancelled: %1</source>
        <translation>abgebrochen: %1</translation>
    </message>
</context>
<context>
    <name>zr::ImportChannelsDialog</name>
    <message>
        <source>&amp;Replace at their numbers</source>
        <translation>An ihren Nummern &amp;ersetzen</translation>
    </message>
    <message>
        <source>&amp;Fill empty channels</source>
        <translation>&amp;Leere Kanäle füllen</translation>
    </message>
    <message>
        <source>&amp;Insert at channel</source>
        <translation>Bei Kanal ein&amp;fügen</translation>
    </message>
    <message>
        <source>Start channel</source>
        <translation>Startkanal</translation>
    </message>
    <message>
        <source>&amp;Channel (fill from, insert at):</source>
        <translation>&amp;Kanal (füllen ab, einfügen bei):</translation>
    </message>
    <message>
        <source>C&amp;hannels of the file:</source>
        <translation>Kanäle der &amp;Datei:</translation>
    </message>
    <message>
        <source>Channels of the file</source>
        <translation>Kanäle der Datei</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>&amp;Alle auswählen</translation>
    </message>
    <message>
        <source>Select &amp;None</source>
        <translation>Kei&amp;ne auswählen</translation>
    </message>
</context>
<context>
    <name>zr::MemoryFilter</name>
    <message>
        <source>Filter:</source>
        <translation>Filter:</translation>
    </message>
    <message>
        <source>Filter channels</source>
        <translation>Kanäle filtern</translation>
    </message>
    <message>
        <source>Name, frequency, tone or mode (Ctrl+Shift+F)</source>
        <translation>Name, Frequenz, Ton oder Betriebsart (Strg+Umschalt+F)</translation>
    </message>
    <message>
        <source>Clear Filter</source>
        <translation>Filter leeren</translation>
    </message>
    <message>
        <source>Showing %1 of %2 channels</source>
        <translation>%1 von %2 Kanälen angezeigt</translation>
    </message>
</context>
<context>
    <name>zr::SettingsTab</name>
    <message>
        <source>Min</source>
        <translation>Min</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Max</translation>
    </message>
    <message>
        <source>Power-on Message</source>
        <translation>Einschaltmeldung</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Kommentar</translation>
    </message>
</context>
<context>
    <name>zr::frmAbout</name>
    <message>
        <source>This program comes with no warranty; keep a saved copy of your radio&apos;s data.</source>
        <translation>Dieses Programm wird ohne Gewährleistung geliefert; bewahren Sie eine gespeicherte Kopie der Daten Ihres Funkgeräts auf.</translation>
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
        <translation>Optionen</translation>
    </message>
</context>
<context>
    <name>zr::frmCHSelect</name>
    <message>
        <source>&amp;100 channels</source>
        <translation>&amp;100 Kanäle</translation>
    </message>
    <message>
        <source>&amp;200 channels</source>
        <translation>&amp;200 Kanäle</translation>
    </message>
    <message>
        <source>Memory Channel Select</source>
        <translation>Anzahl der Speicherkanäle</translation>
    </message>
</context>
<context>
    <name>zr::frmCHSort</name>
    <message>
        <source>&amp;Frequency</source>
        <translation>nach &amp;Frequenz</translation>
    </message>
    <message>
        <source>&amp;Memory Name</source>
        <translation>nach &amp;Speichername</translation>
    </message>
    <message>
        <source>Memory Channl Sort</source>
        <translation>Speicherkanäle sortieren</translation>
    </message>
</context>
<context>
    <name>zr::frmCP</name>
    <message>
        <source>Channel Display Protect</source>
        <translation>Kanalanzeige schützen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Channel Display</source>
        <translation>Kanalanzeige</translation>
    </message>
</context>
<context>
    <name>zr::frmClone</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Retrying %1 (%2)</source>
        <translation>Wiederhole %1 (%2)</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Fortschritt</translation>
    </message>
</context>
<context>
    <name>zr::frmDTMFEdit</name>
    <message>
        <source>DTMF Code</source>
        <translation>DTMF-Code</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>Channel Number</source>
        <translation>Kanalnummer</translation>
    </message>
</context>
<context>
    <name>zr::frmMain</name>
    <message>
        <source>The backups folder %1 could not be opened.</source>
        <translation>Der Sicherungsordner %1 konnte nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>&amp;Insert Empty Channel</source>
        <translation>Leeren Kanal ei&amp;nfügen</translation>
    </message>
    <message>
        <source>&amp;Find...</source>
        <translation>S&amp;uchen...</translation>
    </message>
    <message>
        <source>Find &amp;Next</source>
        <translation>Wei&amp;tersuchen</translation>
    </message>
    <message>
        <source>C&amp;hange Selected Channels...</source>
        <translation>Ausgewählte Kanäle än&amp;dern...</translation>
    </message>
    <message>
        <source>%1 keeps its place: only memory channels move.</source>
        <translation>%1 bleibt an seinem Platz: Nur Speicherkanäle werden verschoben.</translation>
    </message>
    <message>
        <source>Channel %1 is in use, so no channel can be inserted: delete or remove it first.
Nothing was changed.</source>
        <translation>Kanal %1 ist belegt, daher kann kein Kanal eingefügt werden: Löschen oder entfernen Sie ihn zuerst.
Es wurde nichts geändert.</translation>
    </message>
    <message>
        <source>Insert Empty Channel</source>
        <translation>Leeren Kanal einfügen</translation>
    </message>
    <message>
        <source>Remove Channel</source>
        <translation>Kanal entfernen</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Channel name, or frequency from its start (145.5):</source>
        <translation>Kanalname oder Frequenz von ihrem Anfang an (145.5):</translation>
    </message>
    <message>
        <source>No channel matches &quot;%1&quot;.</source>
        <translation>Kein Kanal passt zu „%1“.</translation>
    </message>
    <message>
        <source>Find: went on from the top</source>
        <translation>Suchen: von oben fortgesetzt</translation>
    </message>
    <message>
        <source>Select the channels to change in the memory grid.</source>
        <translation>Wählen Sie die zu ändernden Kanäle in der Speicherkanal-Tabelle aus.</translation>
    </message>
    <message>
        <source>Change Selected Channels</source>
        <translation>Ausgewählte Kanäle ändern</translation>
    </message>
    <message>
        <source>Changed %1 of %2 selected channels</source>
        <translation>%1 von %2 ausgewählten Kanälen geändert</translation>
    </message>
    <message>
        <source>These settings could not be applied:</source>
        <translation>Diese Einstellungen konnten nicht übernommen werden:</translation>
    </message>
    <message>
        <source>
... and %1 more</source>
        <translation>
... und %1 weitere</translation>
    </message>
    <message>
        <source>Compare with File</source>
        <translation>Mit Datei vergleichen</translation>
    </message>
    <message>
        <source>ZR-640 Files (*.ZR)|*.ZR</source>
        <translation>ZR-640-Dateien (*.ZR)|*.ZR</translation>
    </message>
    <message>
        <source>The files are the same.</source>
        <translation>Die Dateien sind gleich.</translation>
    </message>
    <message>
        <source>%1 difference(s) between the open table and %2:</source>
        <translation>%1 Unterschied(e) zwischen der geöffneten Tabelle und %2:</translation>
    </message>
    <message>
        <source>%1 difference(s) between the file and the radio:</source>
        <translation>%1 Unterschied(e) zwischen der Datei und dem Funkgerät:</translation>
    </message>
    <message>
        <source>The write failed: read back, the radio differs from the file in %1 place(s):</source>
        <translation>Das Schreiben ist fehlgeschlagen: Beim Zurücklesen weicht das Funkgerät an %1 Stelle(n) von der Datei ab:</translation>
    </message>
    <message>
        <source>CSV Files (*.csv)|*.csv</source>
        <translation>CSV-Dateien (*.csv)|*.csv</translation>
    </message>
    <message>
        <source><byte value="xd"/>
... and %1 more.</source>
        <translation><byte value="xd"/>
... und %1 weitere.</translation>
    </message>
    <message>
        <source>Import CSV</source>
        <translation>CSV importieren</translation>
    </message>
    <message>
        <source>Nothing imported: %1 is not a channel list.</source>
        <translation>Nichts importiert: %1 ist keine Kanalliste.</translation>
    </message>
    <message>
        <source>%1 channel(s) imported from %2.</source>
        <translation>%1 Kanal/Kanäle aus %2 importiert.</translation>
    </message>
    <message>
        <source><byte value="xd"/>
%1 row(s) skipped.</source>
        <translation><byte value="xd"/>
%1 Zeile(n) übersprungen.</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>CSV exportieren</translation>
    </message>
    <message>
        <source>The CSV file cannot hold these settings:</source>
        <translation>Diese Einstellungen kann die CSV-Datei nicht aufnehmen:</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Ausschneiden</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Nothing pasted: the clipboard holds no channels.</source>
        <translation>Nichts eingefügt: Die Zwischenablage enthält keine Kanäle.</translation>
    </message>
    <message>
        <source>%1 channel(s) pasted.</source>
        <translation>%1 Kanal/Kanäle eingefügt.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>Sortieren</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>Memory Map</source>
        <translation>Speicherabbild</translation>
    </message>
    <message>
        <source>Memor&amp;y</source>
        <translation>&amp;Speicher</translation>
    </message>
    <message>
        <source>Menu&amp;1</source>
        <translation>Menü &amp;1</translation>
    </message>
    <message>
        <source>Menu&amp;2</source>
        <translation>Menü &amp;2</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Kommentar</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>Ö&amp;ffnen</translation>
    </message>
    <message>
        <source>Recent &amp;Files</source>
        <translation>&amp;Zuletzt geöffnet</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Save &amp;As</source>
        <translation>Speichern &amp;unter</translation>
    </message>
    <message>
        <source>&amp;Compare with File...</source>
        <translation>Mit Datei ver&amp;gleichen...</translation>
    </message>
    <message>
        <source>Import CSV...</source>
        <translation>CSV importieren...</translation>
    </message>
    <message>
        <source>Export CSV...</source>
        <translation>CSV exportieren...</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Drucken</translation>
    </message>
    <message>
        <source>Print Pre&amp;view</source>
        <translation>Druck&amp;vorschau</translation>
    </message>
    <message>
        <source>Open Backups Folder</source>
        <translation>Sicherungsordner öffnen</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederherstellen</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Ausschneiden</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Einfügen</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>&amp;Lock Out</source>
        <translation>Im Suchlauf ü&amp;berspringen</translation>
    </message>
    <message>
        <source>Memory Channel &amp;Sort...</source>
        <translation>Speicherkanäle &amp;sortieren...</translation>
    </message>
    <message>
        <source>&amp;Radio</source>
        <translation>&amp;Funkgerät</translation>
    </message>
    <message>
        <source>&amp;Read </source>
        <translation>&amp;Lesen</translation>
    </message>
    <message>
        <source>&amp;All</source>
        <translation>&amp;Alles</translation>
    </message>
    <message>
        <source>&amp;Memory</source>
        <translation>&amp;Speicher</translation>
    </message>
    <message>
        <source>M&amp;enu</source>
        <translation>&amp;Menü</translation>
    </message>
    <message>
        <source>&amp;Write</source>
        <translation>&amp;Schreiben</translation>
    </message>
    <message>
        <source>C&amp;ompare with Radio</source>
        <translation>Mit Funkgerät &amp;vergleichen</translation>
    </message>
    <message>
        <source>&amp;Verify after Writing</source>
        <translation>Nach dem Schreiben &amp;prüfen</translation>
    </message>
    <message>
        <source>&amp;Channel Display...</source>
        <translation>&amp;Kanalanzeige...</translation>
    </message>
    <message>
        <source>&amp;Memory Channel Select...</source>
        <translation>An&amp;zahl der Speicherkanäle...</translation>
    </message>
    <message>
        <source>Mode &amp;Select...</source>
        <translation>&amp;Modell wählen...</translation>
    </message>
    <message>
        <source>Serial &amp;Trace...</source>
        <translation>Serielle Aufzeic&amp;hnung...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>About..</source>
        <translation>Über..</translation>
    </message>
    <message>
        <source>Extra</source>
        <translation>Extra</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Werkzeugleiste</translation>
    </message>
    <message>
        <source>&amp;Memory Channnel</source>
        <translation>Speicher&amp;kanäle</translation>
    </message>
    <message>
        <source>&amp;VFO</source>
        <translation>&amp;VFO</translation>
    </message>
    <message>
        <source>&amp;CALL Channel</source>
        <translation>&amp;CALL-Kanal</translation>
    </message>
    <message>
        <source>DTMF Memory</source>
        <translation>DTMF-Speicher</translation>
    </message>
    <message>
        <source>&amp;Port Select</source>
        <translation>&amp;Anschluss wählen</translation>
    </message>
    <message>
        <source>Find Radio...</source>
        <translation>Funkgerät suchen...</translation>
    </message>
    <message>
        <source>Tries every serial device present for a radio that answers.</source>
        <translation>Fragt an jedem vorhandenen seriellen Gerät nach einem Funkgerät, das antwortet.</translation>
    </message>
    <message>
        <source>No serial device present</source>
        <translation>Kein serielles Gerät vorhanden</translation>
    </message>
    <message>
        <source>Devices present (choose one for COM%1)</source>
        <translation>Vorhandene Geräte (eines für COM%1 wählen)</translation>
    </message>
    <message>
        <source>No serial device is present.<byte value="xd"/>
Plug in the programming cable, then try Find Radio again.</source>
        <translation>Es ist kein serielles Gerät vorhanden.<byte value="xd"/>
Schließen Sie das Programmierkabel an und versuchen Sie dann erneut „Funkgerät suchen“.</translation>
    </message>
    <message>
        <source>Read Memory</source>
        <translation>Speicher lesen</translation>
    </message>
    <message>
        <source>Read Menu</source>
        <translation>Menü lesen</translation>
    </message>
    <message>
        <source>Read All</source>
        <translation>Alles lesen</translation>
    </message>
    <message>
        <source>Read memory: %1 channels in %2 s</source>
        <translation>Speicher gelesen: %1 Kanäle in %2 s</translation>
    </message>
    <message>
        <source>Write memory: %1 channels in %2 s</source>
        <translation>Speicher geschrieben: %1 Kanäle in %2 s</translation>
    </message>
    <message>
        <source>Read menu in %1 s</source>
        <translation>Menü gelesen in %1 s</translation>
    </message>
    <message>
        <source>Write menu in %1 s</source>
        <translation>Menü geschrieben in %1 s</translation>
    </message>
    <message>
        <source>Read all: %1 channels in %2 s</source>
        <translation>Alles gelesen: %1 Kanäle in %2 s</translation>
    </message>
    <message>
        <source>Write all: %1 channels in %2 s</source>
        <translation>Alles geschrieben: %1 Kanäle in %2 s</translation>
    </message>
    <message>
        <source>The COM%1 port is unavailable.<byte value="xd"/>
Please check the COM%1 port status.</source>
        <translation>Der Anschluss COM%1 ist nicht verfügbar.<byte value="xd"/>
Bitte prüfen Sie den Zustand von COM%1.</translation>
    </message>
    <message>
        <source>Channel Display Protect set to on</source>
        <translation>Kanalanzeige-Schutz eingeschaltet</translation>
    </message>
    <message>
        <source>Channel Display Protect set to off</source>
        <translation>Kanalanzeige-Schutz ausgeschaltet</translation>
    </message>
    <message>
        <source>Channel Display</source>
        <translation>Kanalanzeige</translation>
    </message>
    <message>
        <source>Memory Channel Select</source>
        <translation>Anzahl der Speicherkanäle</translation>
    </message>
    <message>
        <source>Mode Select</source>
        <translation>Modell wählen</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(keine)</translation>
    </message>
    <message>
        <source>Serial trace saved in %1</source>
        <translation>Serielle Aufzeichnung in %1 gespeichert</translation>
    </message>
    <message>
        <source>Serial Trace</source>
        <translation>Serielle Aufzeichnung</translation>
    </message>
    <message>
        <source>Text Files (*.txt)|*.txt</source>
        <translation>Textdateien (*.txt)|*.txt</translation>
    </message>
    <message>
        <source>Recording the serial trace in %1</source>
        <translation>Serielle Aufzeichnung läuft in %1</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeitung</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Rückgängig: %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Wiederherstellen: %1</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Unbenannt</translation>
    </message>
    <message>
        <source>1 of the %1 channels copied did not fit below channel %2 and was not pasted.</source>
        <translation>1 der %1 kopierten Kanäle passte nicht mehr unter Kanal %2 und wurde nicht eingefügt.</translation>
    </message>
    <message>
        <source>%1 of the %2 channels copied did not fit below channel %3 and were not pasted.</source>
        <translation>%1 der %2 kopierten Kanäle passten nicht mehr unter Kanal %3 und wurden nicht eingefügt.</translation>
    </message>
    <message>
        <source>1 of the %1 DTMF memories copied did not fit below DTMF memory %2 and was not pasted.</source>
        <translation>1 der %1 kopierten DTMF-Speicher passte nicht mehr unter DTMF-Speicher %2 und wurde nicht eingefügt.</translation>
    </message>
    <message>
        <source>%1 of the %2 DTMF memories copied did not fit below DTMF memory %3 and were not pasted.</source>
        <translation>%1 der %2 kopierten DTMF-Speicher passten nicht mehr unter DTMF-Speicher %3 und wurden nicht eingefügt.</translation>
    </message>
    <message>
        <source>More Toolbar Buttons</source>
        <translation>Weitere Werkzeugleistenschaltflächen</translation>
    </message>
    <message>
        <source>Re&amp;move Channel</source>
        <translation>Kanal ent&amp;fernen</translation>
    </message>
    <message>
        <source>Export P&amp;DF...</source>
        <translation>&amp;PDF exportieren...</translation>
    </message>
    <message>
        <source>&amp;Edit Channel</source>
        <translation>Kanal &amp;bearbeiten</translation>
    </message>
    <message>
        <source>Menu written and verified in %1 s</source>
        <translation>Menü geschrieben und geprüft in %1 s</translation>
    </message>
    <message>
        <source>Written and verified: %1 channels in %2 s</source>
        <translation>Geschrieben und geprüft: %1 Kanäle in %2 s</translation>
    </message>
    <message>
        <source>Write not verified: 1 difference</source>
        <translation>Schreiben nicht bestätigt: 1 Unterschied</translation>
    </message>
    <message>
        <source>Write not verified: %1 differences</source>
        <translation>Schreiben nicht bestätigt: %1 Unterschiede</translation>
    </message>
    <message>
        <source>Do you want to write to the transceiver on %1?</source>
        <translation>Möchten Sie in das Funkgerät an %1 schreiben?</translation>
    </message>
    <message>
        <source>Found %1 on %2</source>
        <translation>%1 an %2 gefunden</translation>
    </message>
    <message>
        <source>No radio answered on 1 port</source>
        <translation>An 1 Anschluss hat kein Funkgerät geantwortet</translation>
    </message>
    <message>
        <source>No radio answered on %1 ports</source>
        <translation>An %1 Anschlüssen hat kein Funkgerät geantwortet</translation>
    </message>
    <message>
        <source>P&amp;rintout</source>
        <translation>&amp;Ausdruck</translation>
    </message>
    <message>
        <source>&amp;Report</source>
        <translation>&amp;Bericht</translation>
    </message>
    <message>
        <source>&amp;Channel Table</source>
        <translation>&amp;Kanaltabelle</translation>
    </message>
    <message>
        <source>Channel Table, &amp;Wallet Size (A6)</source>
        <translation>Kanaltabelle, &amp;Taschenformat (A6)</translation>
    </message>
    <message>
        <source>Write not verified: the radio could not be read back</source>
        <translation>Schreiben nicht bestätigt: Das Funkgerät konnte nicht zurückgelesen werden</translation>
    </message>
    <message>
        <source>Import C&amp;hannels from File...</source>
        <translation>Kanäle aus Datei &amp;importieren...</translation>
    </message>
    <message>
        <source>Import Channels from File</source>
        <translation>Kanäle aus Datei importieren</translation>
    </message>
    <message>
        <source>Nothing imported: %1 holds no memory channels.</source>
        <translation>Nichts importiert: %1 enthält keine Speicherkanäle.</translation>
    </message>
    <message>
        <source><byte value="xd"/>
%1 row(s) left out: no channel for them.</source>
        <translation><byte value="xd"/>
%1 Zeile(n) ausgelassen: kein Kanal für sie frei.</translation>
    </message>
    <message>
        <source>Filt&amp;er Channels</source>
        <translation>Kanäle f&amp;iltern</translation>
    </message>
    <message>
        <source>Pasted from channel %1 down; the filter shows those that match.</source>
        <translation>Ab Kanal %1 abwärts eingefügt; der Filter zeigt die passenden Kanäle.</translation>
    </message>
    <message>
        <source>Drop</source>
        <translation>Ablegen</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Verschieben</translation>
    </message>
    <message>
        <source>New &amp;Window</source>
        <translation>N&amp;eues Fenster</translation>
    </message>
    <message>
        <source>C&amp;lose Window</source>
        <translation>Fenster sch&amp;ließen</translation>
    </message>
    <message>
        <source>The %1 channels dragged do not fit below channel %2: nothing was moved.</source>
        <translation>Die %1 gezogenen Kanäle passen nicht unter Kanal %2: Nichts wurde verschoben.</translation>
    </message>
    <message>
        <source>Another window is using %1 for a transfer. Try again when it has finished.</source>
        <translation>Ein anderes Fenster nutzt %1 für eine Übertragung. Versuchen Sie es erneut, wenn sie beendet ist.</translation>
    </message>
    <message>
        <source>Save &amp;Diagnostics...</source>
        <translation>&amp;Diagnose speichern...</translation>
    </message>
    <message>
        <source>%1 is open in another window. Close it there first, or save under another name.</source>
        <translation>%1 ist in einem anderen Fenster geöffnet. Schließen Sie die Datei dort zuerst, oder speichern Sie unter einem anderen Namen.</translation>
    </message>
    <message>
        <source>Write to Several Ra&amp;dios...</source>
        <translation>An mehrere &amp;Funkgeräte schreiben...</translation>
    </message>
    <message>
        <source>Writes this table to several radios at once.</source>
        <translation>Schreibt diese Tabelle auf einmal in mehrere Funkgeräte.</translation>
    </message>
</context>
<context>
    <name>zr::frmMemEdit</name>
    <message>
        <source>Option</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Lock Out</source>
        <translation>Im Suchlauf überspringen</translation>
    </message>
    <message>
        <source>Memory Name</source>
        <translation>Speichername</translation>
    </message>
    <message>
        <source>Memory Channel Number</source>
        <translation>Speicherkanalnummer</translation>
    </message>
    <message>
        <source>Next Channel</source>
        <translation>Nächster Kanal</translation>
    </message>
    <message>
        <source>Previous Channel</source>
        <translation>Vorheriger Kanal</translation>
    </message>
</context>
<context>
    <name>zr::frmMemoryMap</name>
    <message>
        <source>Memory Map</source>
        <translation>Speicherabbild</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
</context>
<context>
    <name>zr::frmModel</name>
    <message>
        <source>Model Select</source>
        <translation>Modell wählen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>zr::frmStart</name>
    <message>
        <source>Welcome</source>
        <translation>Willkommen</translation>
    </message>
    <message>
        <source>Programming tool for FM transceivers</source>
        <translation>Programmierwerkzeug für FM-Funkgeräte</translation>
    </message>
</context>
<context>
    <name>zr::frmVFOEdit</name>
    <message>
        <source>Program VFO</source>
        <translation>Programm-VFO</translation>
    </message>
    <message>
        <source>Option</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Hoch</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Niedrig</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Sendeleistung</translation>
    </message>
    <message>
        <source>Lower limit in MHz</source>
        <translation>Untere Grenze in MHz</translation>
    </message>
    <message>
        <source>Upper limit in MHz</source>
        <translation>Obere Grenze in MHz</translation>
    </message>
</context>
</TS>
