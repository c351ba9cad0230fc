<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Application</name>
    <message>
        <location filename="../../program/main.cpp" line="+102"/>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No SSL support detected.
Please contact Jackloom support.</source>
        <translation>Keine SSL-Unterstützung gefunden.
Bitte wenden Sie sich an den Jackloom-Support.</translation>
    </message>
</context>
<context>
    <name>DialogAbout</name>
    <message>
        <location filename="../../windows/DialogAbout.cpp" line="+42"/>
        <source>%1 v%2</source>
        <translation>%1 v%2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Copyright &amp;copy; 2026 Jackloom</source>
        <translation>Copyright &amp;copy; 2026 Jackloom</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>All Rights Reserved</source>
        <translation>Alle Rechte vorbehalten</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&lt;a href=&quot;%1&quot;&gt;&lt;span style=&quot;text-decoration: underline; color:#ffffff;&quot;&gt;%1&lt;/span&gt;&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;%1&quot;&gt;&lt;span style=&quot;text-decoration: underline; color:#ffffff;&quot;&gt;%1&lt;/span&gt;&lt;/a&gt;</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>About %1</source>
        <translation>Über %1</translation>
    </message>
</context>
<context>
    <name>DialogJackloomDownload</name>
    <message>
        <location filename="../../windows/DialogJackloomDownload.cpp" line="+71"/>
        <source>Checking internet connection...</source>
        <translation>Internetverbindung wird geprüft …</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Please wait while downloading installer...</source>
        <translation>Bitte warten, das Installationsprogramm wird heruntergeladen …</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+5"/>
        <source>...</source>
        <translation>…</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Jackloom - Downloading Templates</source>
        <translation>Jackloom – Vorlagen werden heruntergeladen</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>bytes</source>
        <translation>Bytes</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>KB</source>
        <translation>KB</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>MB</source>
        <translation>MB</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>GB</source>
        <translation>GB</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>TB</source>
        <translation>TB</translation>
    </message>
    <message>
        <location line="+26"/>
        <location line="+31"/>
        <location line="+11"/>
        <location line="+10"/>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <location line="-52"/>
        <source>No Internet connection detected.</source>
        <translation>Keine Internetverbindung gefunden.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Downloading Jackloom v%1...</source>
        <translation>Jackloom v%1 wird heruntergeladen …</translation>
    </message>
    <message>
        <location line="+13"/>
        <location line="+96"/>
        <location line="+11"/>
        <location line="+8"/>
        <location line="+4"/>
        <location line="+13"/>
        <location line="+22"/>
        <location line="+10"/>
        <location line="+28"/>
        <source>Download Error</source>
        <translation>Fehler beim Herunterladen</translation>
    </message>
    <message>
        <location line="-192"/>
        <source>The update server named an invalid download address.</source>
        <translation>Der Update-Server hat eine ungültige Download-Adresse genannt.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Could not create local file.</source>
        <translation>Die lokale Datei konnte nicht angelegt werden.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The update server named an invalid installer file name.</source>
        <translation>Der Update-Server hat einen ungültigen Dateinamen für das Installationsprogramm genannt.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>There is no downloads folder.</source>
        <translation>Es gibt keinen Download-Ordner.</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>Every name for the installer in the downloads folder is already taken.</source>
        <translation>Jeder Name für das Installationsprogramm ist im Download-Ordner schon vergeben.</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>The download did not finish in time.</source>
        <translation>Der Download wurde nicht rechtzeitig fertig.</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+8"/>
        <location line="+17"/>
        <source>The installer is larger than %1.</source>
        <translation>Das Installationsprogramm ist größer als %1.</translation>
    </message>
    <message>
        <location line="-12"/>
        <location line="+73"/>
        <source>Could not write the installer.</source>
        <translation>Das Installationsprogramm konnte nicht geschrieben werden.</translation>
    </message>
</context>
<context>
    <name>DialogPrinterCalibration</name>
    <message>
        <location filename="../../windows/DialogPrinterCalibration.cpp" line="+32"/>
        <source>Calibrate %1</source>
        <translation>%1 kalibrieren</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Calibration page</source>
        <translation>Kalibrierseite</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Print the calibration page on %1 and measure it to a tenth of a millimetre, between the centres of the lines. A printer true to scale gives 100.0, 100.0, 20.0 and 20.0 mm.</source>
        <translation>Drucken Sie die Kalibrierseite auf %1 und messen Sie sie auf einen Zehntelmillimeter genau, jeweils zwischen den Linienmitten. Ein maßstabsgetreuer Drucker ergibt 100,0, 100,0, 20,0 und 20,0 mm.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Print Calibration Page</source>
        <translation>Kalibrierseite drucken</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>W, width of the square:</source>
        <translation>W, Breite des Quadrats:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>H, height of the square:</source>
        <translation>H, Höhe des Quadrats:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>L, paper&apos;s left edge to the square:</source>
        <translation>L, linker Papierrand bis Quadrat:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>T, paper&apos;s top edge to the square:</source>
        <translation>T, oberer Papierrand bis Quadrat:</translation>
    </message>
    <message>
        <location line="+27"/>
        <location line="+13"/>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <location line="-13"/>
        <source>Could not print the calibration page.</source>
        <translation>Die Kalibrierseite konnte nicht gedruckt werden.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Calibration</source>
        <translation>Kalibrierung</translation>
    </message>
</context>
<context>
    <name>DialogProjectPreview</name>
    <message>
        <location filename="../../windows/DialogProjectPreview.cpp" line="+94"/>
        <source>The project file could not be read again; the drawing shows it as it was last read. %1</source>
        <translation>Die Projektdatei konnte nicht erneut gelesen werden; die Zeichnung zeigt sie, wie sie zuletzt gelesen wurde. %1</translation>
    </message>
    <message>
        <location line="+312"/>
        <source>There is nothing to export.</source>
        <translation>Es gibt nichts zu exportieren.</translation>
    </message>
    <message>
        <location line="+8"/>
        <location filename="../../windows/JLUpdateReaction.cpp" line="+99"/>
        <location line="+13"/>
        <location line="+10"/>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <location line="+111"/>
        <source>Open Jackloom Project</source>
        <translation>Jackloom-Projekt öffnen</translation>
    </message>
    <message>
        <location line="+151"/>
        <source>Could not check for updates.</source>
        <translation>Suche nach Updates nicht möglich.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No update server is configured.</source>
        <translation>Es ist kein Update-Server eingerichtet.</translation>
    </message>
    <message>
        <location line="+111"/>
        <source>Save to Image...</source>
        <translation>Als Bild speichern …</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Image File (*.png *.jpg *.gif *.bmp)</source>
        <translation>Bilddatei (*.png *.jpg *.gif *.bmp)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Exporting the image…</source>
        <translation>Bild wird exportiert …</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Save to PDF...</source>
        <translation>Als PDF speichern …</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>PDF File (*.pdf)</source>
        <translation>PDF-Datei (*.pdf)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Exporting the PDF file…</source>
        <translation>PDF-Datei wird exportiert …</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Save to SVG...</source>
        <translation>Als SVG speichern …</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>SVG Drawing (*.svg)</source>
        <translation>SVG-Zeichnung (*.svg)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Exporting the SVG drawing…</source>
        <translation>SVG-Zeichnung wird exportiert …</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Save to Excel...</source>
        <translation>Als Excel speichern …</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Excel File (*.xlsx)</source>
        <translation>Excel-Datei (*.xlsx)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Exporting the workbook…</source>
        <translation>Arbeitsmappe wird exportiert …</translation>
    </message>
    <message>
        <location filename="../../windows/JLMainWindowForm.cpp" line="+105"/>
        <source>Project Preview</source>
        <translation>Projektvorschau</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Patchbays</source>
        <translation>Steckfelder</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Find a label</source>
        <translation>Beschriftung suchen</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Find</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Show Titles</source>
        <translation>Titel zeigen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show Sockets</source>
        <translation>Buchsen zeigen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show Sockets Labels</source>
        <translation>Buchsenbeschriftungen zeigen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show Normalling</source>
        <translation>Normalisierung zeigen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show Notes</source>
        <translation>Notizen zeigen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show Borders</source>
        <translation>Rahmen zeigen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show Empty Frame</source>
        <translation>Leeren Rahmen zeigen</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Image</source>
        <translation>Bild</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Export to Image...</source>
        <translation>Als Bild exportieren …</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Export to PDF...</source>
        <translation>Als PDF exportieren …</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>SVG</source>
        <translation>SVG</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Export to SVG...</source>
        <translation>Als SVG exportieren …</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Excel</source>
        <translation>Excel</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Export to Excel File...</source>
        <translation>In Excel-Datei exportieren …</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Export</source>
        <translation>Export</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Actual Size</source>
        <translation>Originalgröße</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Fit Width</source>
        <translation>Breite einpassen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Fit All</source>
        <translation>Alles einpassen</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Open...</source>
        <translation>Ö&amp;ffnen …</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Reload</source>
        <translation>&amp;Neu laden</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Export to &amp;Image...</source>
        <translation>Als &amp;Bild exportieren …</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export to E&amp;xcel...</source>
        <translation>Nach E&amp;xcel exportieren …</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Export to PDF...</source>
        <translation>Als PDF &amp;exportieren …</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export to &amp;SVG...</source>
        <translation>Als &amp;SVG exportieren …</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Print...</source>
        <translation>&amp;Drucken …</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Quit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Find...</source>
        <translation>&amp;Suchen …</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Find &amp;Next</source>
        <translation>&amp;Weitersuchen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Find &amp;Previous</source>
        <translation>&amp;Rückwärts suchen</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Check for &amp;Updates...</source>
        <translation>Nach &amp;Updates suchen...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Check for updates at start-up</source>
        <translation>Beim Start nach Updates suchen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;About %1...</source>
        <translation>&amp;Über %1 …</translation>
    </message>
    <message>
        <location filename="../../workbook/JLExcelExporter.cpp" line="+176"/>
        <source>Could not create Worksheet.</source>
        <translation>Das Tabellenblatt konnte nicht angelegt werden.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Could not select Worksheet.</source>
        <translation>Das Tabellenblatt konnte nicht ausgewählt werden.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The workbook would be incomplete; %1 was left as it was.</source>
        <translation>Die Arbeitsmappe wäre unvollständig; %1 bleibt unverändert.</translation>
    </message>
    <message>
        <location line="+60"/>
        <location line="+7"/>
        <source>Could not write data into Worksheet.</source>
        <translation>Die Daten konnten nicht in das Tabellenblatt geschrieben werden.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Could not insert an image into the Worksheet.</source>
        <translation>Das Bild konnte nicht in das Tabellenblatt eingefügt werden.</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Could not merge Worksheet cells.</source>
        <translation>Die Zellen des Tabellenblatts konnten nicht verbunden werden.</translation>
    </message>
    <message>
        <location filename="../../windows/DialogProjectPreview.cpp" line="-165"/>
        <location filename="../../windows/JLUpdateReaction.cpp" line="-74"/>
        <location line="+29"/>
        <source>Check for Updates</source>
        <translation>Nach Updates suchen</translation>
    </message>
    <message>
        <location filename="../../windows/JLUpdateReaction.cpp" line="-22"/>
        <source>The server&apos;s answer names no version, so whether a newer one exists is not known.</source>
        <translation>Die Antwort des Servers nennt keine Version; ob es eine neuere gibt, ist nicht bekannt.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>You are using the newest version.
This is version %1; the newest offered is %2.</source>
        <translation>Sie verwenden die neueste Version.
Dies ist Version %1; die neueste angebotene ist %2.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Jackloom Update</source>
        <translation>Jackloom-Update</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New version of Jackloom is available. Would you like to download it now?</source>
        <translation>Eine neue Version von Jackloom ist verfügbar. Möchten Sie sie jetzt herunterladen?</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Error downloading update. Download process finished but local file could not be found.</source>
        <translation>Fehler beim Herunterladen des Updates. Der Download ist beendet, aber die lokale Datei wurde nicht gefunden.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The downloaded update could not be verified as genuine, so it was deleted and not started.</source>
        <translation>Die Echtheit des heruntergeladenen Updates konnte nicht bestätigt werden; es wurde gelöscht und nicht gestartet.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The downloaded update could not be started.</source>
        <translation>Das heruntergeladene Update konnte nicht gestartet werden.</translation>
    </message>
    <message>
        <location filename="../../windows/DialogProjectPreview.cpp" line="-159"/>
        <source>The file is not a project of this program, or it was written with another key.</source>
        <translation>Die Datei ist kein Projekt dieses Programms oder wurde mit einem anderen Schlüssel geschrieben.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Details: %1</source>
        <translation>Details: %1</translation>
    </message>
    <message>
        <location filename="../../workbook/JLExcelExporter.cpp" line="-12"/>
        <source>Sheet %1: the merged cell at row %2, column %3 overlaps an earlier one; it is left unmerged.</source>
        <translation>Blatt %1: Die verbundene Zelle in Zeile %2, Spalte %3 überschneidet eine frühere und bleibt unverbunden.</translation>
    </message>
    <message>
        <location filename="../../windows/JLMainWindowForm.cpp" line="-44"/>
        <source>Open &amp;Recent</source>
        <translation>&amp;Zuletzt geöffnet</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zoom &amp;In</source>
        <translation>Ver&amp;größern</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Zoom &amp;Out</source>
        <translation>Ver&amp;kleinern</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Actual Size</source>
        <translation>&amp;Originalgröße</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Fit &amp;Width</source>
        <translation>&amp;Breite einpassen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fit A&amp;ll</source>
        <translation>A&amp;lles einpassen</translation>
    </message>
</context>
<context>
    <name>DialogProjectPrint</name>
    <message>
        <location filename="../../print/JLPaperSizes.cpp" line="+137"/>
        <source>Points</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Millimeters</source>
        <translation>Millimeter</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Inches</source>
        <translation>Zoll</translation>
    </message>
    <message>
        <location filename="../../print/JLPrintTarget.cpp" line="+35"/>
        <source>Jackloom PDF Printer</source>
        <translation>Jackloom-PDF-Drucker</translation>
    </message>
    <message>
        <location filename="../../windows/JLPrintCalibrationWidget.cpp" line="+24"/>
        <source>Calibrate...</source>
        <translation>Kalibrieren …</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Print a calibration page on the chosen printer, measure it and enter what you measured: every job on the printer is then corrected for its scale and offset.</source>
        <translation>Drucken Sie eine Kalibrierseite auf dem gewählten Drucker, messen Sie sie und geben Sie die Maße ein: Danach wird jeder Auftrag auf diesem Drucker in Maßstab und Versatz korrigiert.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>A PDF file is never corrected; calibrate a printer.</source>
        <translation>Eine PDF-Datei wird nie korrigiert; kalibrieren Sie einen Drucker.</translation>
    </message>
    <message>
        <source>Not calibrated.</source>
        <translation type="vanished">Nicht kalibriert.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The preview shows the pages corrected for this printer; Save to PDF writes them uncorrected.</source>
        <translation>Die Vorschau zeigt die Seiten korrigiert für diesen Drucker; „Als PDF speichern“ schreibt sie unkorrigiert.</translation>
    </message>
    <message>
        <location filename="../../windows/JLPrintOutput.cpp" line="+76"/>
        <source>Error generating preview.</source>
        <translation>Fehler beim Erstellen der Vorschau.</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Printing…</source>
        <translation>Wird gedruckt …</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Could not print.</source>
        <translation>Drucken nicht möglich.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Save to PDF</source>
        <translation>Als PDF speichern</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>PDF File (*.pdf)</source>
        <translation>PDF-Datei (*.pdf)</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Saving the PDF file…</source>
        <translation>PDF-Datei wird gespeichert …</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Could not write %1:</source>
        <translation>%1 konnte nicht geschrieben werden:</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <location filename="../../windows/JLPrintDuplexWidget.cpp" line="+31"/>
        <source>Simplex (one side)</source>
        <translation>Simplex (einseitig)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Auto (printer&apos;s default)</source>
        <translation>Automatisch (Druckervorgabe)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Duplex - Long Side</source>
        <translation>Duplex – lange Seite</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Duplex - Short Side</source>
        <translation>Duplex – kurze Seite</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Duplex Mode</source>
        <translation>Duplexmodus</translation>
    </message>
    <message>
        <location filename="../../windows/JLPrintMarginsWidget.cpp" line="+43"/>
        <source>Override Page Margins</source>
        <translation>Seitenränder überschreiben</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;The margins start at the printer driver&apos;s own, turned with the page; the preview shades what the printer cannot print. Override them only for a driver that claims more margin than its printer needs: whatever lies where the printer cannot print is lost.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Die Ränder beginnen bei denen des Druckertreibers, mit der Seite gedreht; die Vorschau schattiert, was der Drucker nicht drucken kann. Überschreiben Sie sie nur bei einem Treiber, der mehr Rand verlangt, als sein Drucker braucht: Was dort liegt, wo der Drucker nicht drucken kann, geht verloren.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Some printers don&apos;t report correct minimum margins - especially label printers. If the preview looks like it&apos;s getting cut off, you can override the driver&apos;s margins by checking this option.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="vanished">&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Manche Drucker melden falsche Mindestränder, besonders Etikettendrucker. Wenn die Vorschau abgeschnitten aussieht, können Sie die Ränder des Treibers mit dieser Option überschreiben.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Reset Margins to Minimum</source>
        <translation>Ränder auf Minimum</translation>
    </message>
    <message>
        <location filename="../../windows/JLPrintDialogForm.cpp" line="+169"/>
        <source>Jackloom - Print</source>
        <translation>Jackloom – Drucken</translation>
    </message>
    <message>
        <location line="+75"/>
        <source>Printer</source>
        <translation>Drucker</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Printer:</source>
        <translation>Drucker:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Page Size:</source>
        <translation>Papier:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Pages:</source>
        <translation>Seiten:</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Layout</source>
        <translation>Layout</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Landscape</source>
        <translation>Quer</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Portrait</source>
        <translation>Hoch</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Diagonally</source>
        <translation>Diagonal</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Print every patchbay diagonally on every page</source>
        <translation>Jedes Steckfeld diagonal auf jede Seite drucken</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hint: Turn off guides and sockets to fit more patchbay on the page</source>
        <translation>Tipp: Schnittmarken und Buchsen ausblenden, damit mehr Steckfeld auf die Seite passt</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Mode</source>
        <translation>Modus</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Single Patchbay</source>
        <translation>Ein Steckfeld</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Print only onle patchbay</source>
        <translation>Nur ein Steckfeld drucken</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Same Page</source>
        <translation>Gleiche Seite</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Draw all parts of a patchbay on the same page</source>
        <translation>Alle Teile eines Steckfelds auf dieselbe Seite zeichnen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>All Patchbays</source>
        <translation>Alle Steckfelder</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Print all the selected patchbays and try to fit as many as possible on one page.</source>
        <translation>Alle gewählten Steckfelder drucken, möglichst viele auf einer Seite.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Label Printer</source>
        <translation>Etikettendrucker</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Print just the label strip of each row of each patchbay.</source>
        <translation>Nur den Beschriftungsstreifen jeder Reihe jedes Steckfelds drucken.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ideal for label printers.</source>
        <translation>Ideal für Etikettendrucker.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Project Overview</source>
        <translation>Projektübersicht</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Print an overview of the whole project on one page</source>
        <translation>Eine Übersicht des ganzen Projekts auf eine Seite drucken</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show Titles</source>
        <translation>Titel zeigen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show Sockets</source>
        <translation>Buchsen zeigen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show Sockets Labels</source>
        <translation>Buchsenbeschriftungen zeigen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show or hide the socket labels of termination panels</source>
        <translation>Buchsenbeschriftungen von Anschlussfeldern zeigen oder ausblenden</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show Normalling</source>
        <translation>Normalisierung zeigen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show Notes</source>
        <translation>Notizen zeigen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Main Cutting Guides</source>
        <translation>Haupt-Schnittmarken</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Socket Cutting Guides</source>
        <translation>Buchsen-Schnittmarken</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show Borders</source>
        <translation>Rahmen zeigen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show Empty Frame</source>
        <translation>Leeren Rahmen zeigen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No Gaps</source>
        <translation>Ohne Abstände</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Patchbays</source>
        <translation>Steckfelder</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Select all patchbays</source>
        <translation>Alle Steckfelder auswählen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>First</source>
        <translation>Erstes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Select first patchbay only</source>
        <translation>Nur das erste Steckfeld auswählen</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Actual Size</source>
        <translation>Originalgröße</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Fit Width</source>
        <translation>Breite einpassen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Fit All</source>
        <translation>Alles einpassen</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Save to PDF...</source>
        <translation>Als PDF speichern …</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Advanced</source>
        <translation>Erweitert</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Page Overlap</source>
        <translation>Seitenüberlappung</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The percentage of overlap of a patchbay between pages. </source>
        <translation>Wie viel Prozent eines Steckfelds sich zwischen den Seiten überlappen. </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Note: Only applies to patchbays that are spread across more than 2 pages.</source>
        <translation>Hinweis: Gilt nur für Steckfelder, die sich über mehr als 2 Seiten erstrecken.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Page Information</source>
        <translation>Seiteninformation</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Measurement Units</source>
        <translation>Maßeinheit</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Page Size</source>
        <translation>Papierformat</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Printable Area</source>
        <translation>Druckbereich</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Page Margins</source>
        <translation>Seitenränder</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Duplex Printing</source>
        <translation>Duplexdruck</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Printer Calibration</source>
        <translation>Druckerkalibrierung</translation>
    </message>
    <message>
        <location line="-138"/>
        <source>Black and white</source>
        <translation>Schwarzweiß</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Frames, guides and every text solid black, no cell backgrounds: for printers that print dots of one colour, such as tape and label printers</source>
        <translation>Rahmen, Schnittmarken und alle Texte voll schwarz, keine Zellhintergründe: für Drucker mit nur einer Farbe, etwa Band- und Etikettendrucker</translation>
    </message>
    <message>
        <location filename="../../windows/JLPrintCalibrationWidget.cpp" line="-9"/>
        <source>Not calibrated for landscape.</source>
        <translation>Für Querformat nicht kalibriert.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Not calibrated for portrait.</source>
        <translation>Für Hochformat nicht kalibriert.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 (landscape)</source>
        <translation>%1 (quer)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 (portrait)</source>
        <translation>%1 (hoch)</translation>
    </message>
</context>
<context>
    <name>JLApplicationContext</name>
    <message>
        <location filename="../../base/JLApplicationContext.cpp" line="+12"/>
        <source>Jackloom Viewer</source>
        <translation>Jackloom Viewer</translation>
    </message>
</context>
<context>
    <name>JLCalibrationPage</name>
    <message>
        <location filename="../../print/JLCalibrationPage.cpp" line="+121"/>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 x %2 mm between line centres</source>
        <translation>%1 x %2 mm zwischen den Linienmitten</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Printer calibration page (%1)</source>
        <translation>Kalibrierseite für Drucker (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Printer calibration page for %1 (%2)</source>
        <translation>Kalibrierseite für den Drucker %1 (%2)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Print this page without any scaling (&quot;actual size&quot;, not &quot;fit to page&quot;). Then measure, to a tenth of a millimetre, between the centres of the lines:
W  the width of the square, from its left line to its right line;
H  the height of the square, from its top line to its bottom line;
L  from the left edge of the paper to the square&apos;s left line;
T  from the top edge of the paper to the square&apos;s top line.
Enter them in the print dialog under Calibrate... for this printer. A printer true to scale gives W = H = %1 mm and L = T = %2 mm.</source>
        <translation>Drucken Sie diese Seite ohne jede Skalierung („Originalgröße“, nicht „An Seite anpassen“). Messen Sie dann auf einen Zehntelmillimeter genau zwischen den Linienmitten:
W  die Breite des Quadrats, von seiner linken zur rechten Linie;
H  die Höhe des Quadrats, von seiner oberen zur unteren Linie;
L  vom linken Papierrand bis zur linken Linie des Quadrats;
T  vom oberen Papierrand bis zur oberen Linie des Quadrats.
Geben Sie die Werte im Druckdialog unter Kalibrieren … für diesen Drucker ein. Ein maßstabsgetreuer Drucker ergibt W = H = %1 mm und L = T = %2 mm.</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>landscape</source>
        <translation>quer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>portrait</source>
        <translation>hoch</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The paper has no size.</source>
        <translation>Das Papier hat keine Größe.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The calibration page needs paper at least %1 x %2 mm; %3 %4 is %5 x %6 mm.</source>
        <translation>Die Kalibrierseite braucht Papier von mindestens %1 x %2 mm; %3 %4 ist %5 x %6 mm groß.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>The printer does not take the paper %1 without margins.</source>
        <translation>Der Drucker nimmt das Papier %1 nicht ohne Ränder an.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Could not start printing on the device.</source>
        <translation>Der Druck auf dem Gerät konnte nicht beginnen.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Could not finish the calibration page.</source>
        <translation>Die Kalibrierseite konnte nicht fertiggestellt werden.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Printer calibration page</source>
        <translation>Kalibrierseite für Drucker</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>The printer %1 is not installed.</source>
        <translation>Der Drucker %1 ist nicht installiert.</translation>
    </message>
</context>
<context>
    <name>JLCalibrationStore</name>
    <message>
        <location filename="../../print/JLCalibrationStore.cpp" line="+128"/>
        <source>%1 is not a regular file.</source>
        <translation>%1 ist keine gewöhnliche Datei.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 cannot be read: %2</source>
        <translation>%1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>%1 is larger than %2 bytes; it is not read.</source>
        <translation>%1 ist größer als %2 Byte und wird nicht gelesen.</translation>
    </message>
    <message>
        <source>No temporary folder to read %1 in.</source>
        <translation type="vanished">Kein temporärer Ordner, um %1 zu lesen.</translation>
    </message>
    <message>
        <source>No temporary copy of %1 could be made.</source>
        <translation type="vanished">Es konnte keine temporäre Kopie von %1 angelegt werden.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 is not entirely an INI file; what could be read is used.</source>
        <translation>%1 ist nicht durchweg eine INI-Datei; verwendet wird, was lesbar war.</translation>
    </message>
    <message>
        <source>%1 lists more than %2 printers; the rest are ignored.</source>
        <translation type="vanished">%1 nennt mehr als %2 Drucker; die übrigen werden ignoriert.</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Entry %1 of %2 is incomplete or malformed; it is ignored.</source>
        <translation>Eintrag %1 in %2 ist unvollständig oder fehlerhaft und wird ignoriert.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Entry %1 of %2 is ignored: %3</source>
        <translation>Eintrag %1 in %2 wird ignoriert: %3</translation>
    </message>
    <message>
        <source>No more than %1 printers can be calibrated; reset the calibration of one you no longer use.</source>
        <translation type="vanished">Es können höchstens %1 Drucker kalibriert werden; setzen Sie die Kalibrierung eines nicht mehr genutzten Druckers zurück.</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>There is no configuration folder to keep the calibration in.</source>
        <translation>Es gibt keinen Konfigurationsordner für die Kalibrierung.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>No temporary folder to write the calibration in.</source>
        <translation>Kein temporärer Ordner, um die Kalibrierung zu schreiben.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>The calibration could not be written.</source>
        <translation>Die Kalibrierung konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The calibration could not be written: %1</source>
        <translation>Die Kalibrierung konnte nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>The folder of %1 cannot be made.</source>
        <translation>Der Ordner von %1 kann nicht angelegt werden.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Could not write %1: %2</source>
        <translation>%1 konnte nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <location line="-154"/>
        <source>%1 lists more than %2 calibrations; the rest are ignored.</source>
        <translation>%1 nennt mehr als %2 Kalibrierungen; die übrigen werden ignoriert.</translation>
    </message>
    <message>
        <location line="+59"/>
        <source>No more than %1 calibrations can be kept; reset the calibration of a printer you no longer use.</source>
        <translation>Es können höchstens %1 Kalibrierungen gespeichert werden; setzen Sie die Kalibrierung eines nicht mehr genutzten Druckers zurück.</translation>
    </message>
    <message>
        <location line="-13"/>
        <source>The printer&apos;s name is too long to keep a calibration for it.</source>
        <translation>Der Name des Druckers ist zu lang, um eine Kalibrierung dafür zu speichern.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The calibration is not saved, so that %1 is not lost: %2</source>
        <translation>Die Kalibrierung wird nicht gespeichert, damit %1 nicht verloren geht: %2</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>The calibration is not changed, so that %1 is not lost: %2</source>
        <translation>Die Kalibrierung wird nicht geändert, damit %1 nicht verloren geht: %2</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>The calibrations do not fit in %1 bytes; reset the calibration of a printer you no longer use.</source>
        <translation>Die Kalibrierungen passen nicht in %1 Byte; setzen Sie die Kalibrierung eines nicht mehr genutzten Druckers zurück.</translation>
    </message>
</context>
<context>
    <name>JLFindController</name>
    <message>
        <location filename="../../windows/JLFindController.cpp" line="+114"/>
        <source>No match</source>
        <translation>Kein Treffer</translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%Ln match(es)</source>
        <translation>
            <numerusform>%Ln Treffer</numerusform>
            <numerusform>%Ln Treffer</numerusform>
        </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%L1 of %L2</source>
        <translation>%L1 von %L2</translation>
    </message>
</context>
<context>
    <name>JLGifWriter</name>
    <message>
        <location filename="../../rendering/JLGifWriter.cpp" line="+100"/>
        <source>There is no image to write.</source>
        <translation>Es gibt kein Bild zu schreiben.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>A GIF image can be at most %1 pixels wide and high; this one is %2 x %3. Use PNG.</source>
        <translation>Ein GIF-Bild kann höchstens %1 Pixel breit und hoch sein; dieses ist %2 x %3. Verwenden Sie PNG.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Out of memory while writing the GIF image.</source>
        <translation>Zu wenig Speicher beim Schreiben des GIF-Bildes.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Could not start the GIF image: %1</source>
        <translation>Das GIF-Bild konnte nicht begonnen werden: %1</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Could not write the GIF image: %1</source>
        <translation>Das GIF-Bild konnte nicht geschrieben werden: %1</translation>
    </message>
</context>
<context>
    <name>JLGridReader</name>
    <message>
        <location filename="../../project/JLGridReader.cpp" line="+140"/>
        <source>A label grid merges or outlines cells more than %1 times.</source>
        <translation>Ein Beschriftungsraster verbindet oder umrandet Zellen mehr als %1-mal.</translation>
    </message>
</context>
<context>
    <name>JLJackloomProject</name>
    <message>
        <location filename="../../project/JLJackloomProject.cpp" line="+61"/>
        <source>Could not open Jackloom file.</source>
        <translation>Die Jackloom-Datei konnte nicht geöffnet werden.</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>The reading was cancelled.</source>
        <translation>Das Lesen wurde abgebrochen.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>There is not enough memory to read this file.</source>
        <translation>Zum Lesen dieser Datei ist nicht genug Speicher frei.</translation>
    </message>
</context>
<context>
    <name>JLJackloomUpdatesWorker</name>
    <message>
        <location filename="../../update/JLJackloomUpdatesWorker.cpp" line="+81"/>
        <source>Could not check for updates. No Internet connection detected. Error %1</source>
        <translation>Suche nach Updates nicht möglich. Keine Internetverbindung gefunden. Fehler %1</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Could not retrieve latest version information from the server.</source>
        <translation>Die Angaben zur neuesten Version konnten nicht vom Server geholt werden.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The server&apos;s answer is larger than %1 bytes.</source>
        <translation>Die Antwort des Servers ist größer als %1 Bytes.</translation>
    </message>
    <message numerus="yes">
        <location line="+31"/>
        <source>The server did not answer within %n second(s).</source>
        <translation>
            <numerusform>Der Server hat nicht innerhalb von %n Sekunde geantwortet.</numerusform>
            <numerusform>Der Server hat nicht innerhalb von %n Sekunden geantwortet.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 (HTTP status %2)</source>
        <translation>%1 (HTTP-Status %2)</translation>
    </message>
</context>
<context>
    <name>JLOutputFile</name>
    <message>
        <location filename="../../base/JLOutputFile.cpp" line="+76"/>
        <source>it is a folder</source>
        <translation>es ist ein Ordner</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>nothing reads from it</source>
        <translation>nichts liest daraus</translation>
    </message>
    <message>
        <location line="+69"/>
        <source>the data could not be written</source>
        <translation>die Daten konnten nicht geschrieben werden</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>the output was already finished</source>
        <translation>die Ausgabe war bereits abgeschlossen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the output is not open</source>
        <translation>die Ausgabe ist nicht geöffnet</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>only %1 of %2 bytes could be written</source>
        <translation>nur %1 von %2 Byte konnten geschrieben werden</translation>
    </message>
    <message>
        <location line="-69"/>
        <source>it is read-only</source>
        <translation>sie ist schreibgeschützt</translation>
    </message>
</context>
<context>
    <name>JLOwnFiles</name>
    <message>
        <location filename="../../base/JLOwnFiles.cpp" line="+64"/>
        <source>The output %1 is the project itself; it would be overwritten.</source>
        <translation>Die Ausgabe %1 ist das Projekt selbst; es würde überschrieben.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The output %1 is the settings file; it would be overwritten.</source>
        <translation>Die Ausgabe %1 ist die Einstellungsdatei; sie würde überschrieben.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The output %1 is the viewer&apos;s own %2; it would be overwritten.</source>
        <translation>Die Ausgabe %1 ist die eigene Datei %2 des Programms; sie würde überschrieben.</translation>
    </message>
</context>
<context>
    <name>JLPageLayoutEngine</name>
    <message>
        <location filename="../../print/JLPageLayoutEngine.cpp" line="+90"/>
        <source>Patchbay %1 is longer than the page diagonal: columns %2 to %3 of %3 are not printed.</source>
        <translation>Patchbay %1 ist länger als die Seitendiagonale: Spalten %2 bis %3 von %3 werden nicht gedruckt.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Patchbay %1 is longer than the page diagonal: the right end of its strips is not printed.</source>
        <translation>Patchbay %1 ist länger als die Seitendiagonale: das rechte Ende ihrer Streifen wird nicht gedruckt.</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>The strips are up to %1 mm high, but the printer prints only %2 mm across the tape: %3 mm along each of their edges will not print.</source>
        <translation>Die Streifen sind bis zu %1 mm hoch, der Drucker druckt aber nur %2 mm quer über das Band: %3 mm an jedem ihrer Ränder werden nicht gedruckt.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>In portrait the strips run across the tape and are cut into pieces %1 mm long; choose landscape to print every strip in one piece.</source>
        <translation>Im Hochformat laufen die Streifen quer über das Band und werden in Stücke von %1 mm Länge geschnitten; wählen Sie Querformat, um jeden Streifen in einem Stück zu drucken.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The strips are up to %1 mm long, but the page holds %2 mm: they are printed in pieces, on one label or page after the other.</source>
        <translation>Die Streifen sind bis zu %1 mm lang, die Seite fasst aber nur %2 mm: Sie werden in Stücken gedruckt, auf einem Etikett oder einer Seite nach der anderen.</translation>
    </message>
    <message>
        <location line="+202"/>
        <source>The page margins leave %1 x %2 mm to print on; the labels need at least %3 x %4 mm.</source>
        <translation>Die Seitenränder lassen %1 x %2 mm zum Drucken; die Beschriftungen brauchen mindestens %3 x %4 mm.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The print job would need more than %1 pages; print fewer patchbays, on wider pages or with less overlap.</source>
        <translation>Der Druckauftrag bräuchte mehr als %1 Seiten; drucken Sie weniger Steckfelder, auf breiteren Seiten oder mit weniger Überlappung.</translation>
    </message>
    <message>
        <location line="+136"/>
        <source>Could not start printing on the device.</source>
        <translation>Der Druck auf dem Gerät konnte nicht beginnen.</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>The device refused a new page.</source>
        <translation>Das Gerät hat eine neue Seite abgelehnt.</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Could not finish the print job.</source>
        <translation>Der Druckauftrag konnte nicht abgeschlossen werden.</translation>
    </message>
</context>
<context>
    <name>JLPatchbayReader</name>
    <message>
        <location filename="../../project/JLPatchbayReader.cpp" line="+57"/>
        <source>The project has more than %1 patchbays.</source>
        <translation>Das Projekt hat mehr als %1 Steckfelder.</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>A patchbay has %1 socket rows; at most %2 are supported.</source>
        <translation>Ein Steckfeld hat %1 Buchsenreihen; unterstützt werden höchstens %2.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>A patchbay has %1 sockets per row; at most %2 are supported.</source>
        <translation>Ein Steckfeld hat %1 Buchsen pro Reihe; unterstützt werden höchstens %2.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>A patchbay has %1 text lines per socket row; at most %2 are supported.</source>
        <translation>Ein Steckfeld hat %1 Textzeilen pro Buchsenreihe; unterstützt werden höchstens %2.</translation>
    </message>
    <message>
        <location line="+143"/>
        <source>A label strip has more than %1 columns.</source>
        <translation>Ein Beschriftungsstreifen hat mehr als %1 Spalten.</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>A socket row lists more than %1 sockets.</source>
        <translation>Eine Buchsenreihe nennt mehr als %1 Buchsen.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>The socket details list more than %1 rows.</source>
        <translation>Die Buchsenangaben nennen mehr als %1 Reihen.</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>A patchbay lists more than %1 hardware labels.</source>
        <translation>Ein Steckfeld nennt mehr als %1 Hardware-Beschriftungen.</translation>
    </message>
</context>
<context>
    <name>JLPrintCorrection</name>
    <message>
        <location filename="../../print/JLPrintCorrection.cpp" line="+43"/>
        <source>between %1 % and %2 %</source>
        <translation>zwischen %1 % und %2 %</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>A %1 scale of %2 % is not a printer&apos;s error; the scale must be %3.</source>
        <translation>Ein Maßstab %1 von %2 % ist kein Druckerfehler; der Maßstab muss %3 liegen.</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+7"/>
        <source>horizontal</source>
        <translation>horizontal</translation>
    </message>
    <message>
        <location line="-7"/>
        <location line="+7"/>
        <source>vertical</source>
        <translation>vertikal</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>A %1 offset of %2 mm is not a printer&apos;s error; the offset must be within %3 mm either way.</source>
        <translation>Ein Versatz %1 von %2 mm ist kein Druckerfehler; der Versatz muss in beide Richtungen innerhalb von %3 mm liegen.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>width</source>
        <translation>Breite</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>height</source>
        <translation>Höhe</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The measured %1 must be more than 0 mm.</source>
        <translation>Die gemessene %1 muss größer als 0 mm sein.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>A square measured %1 mm %2 would need a scale of %3 %, and a printer&apos;s scale is %4: measure between the centres of the square&apos;s lines.</source>
        <translation>Ein Quadrat, das %1 mm %2 misst, bräuchte einen Maßstab von %3 %, und der Maßstab eines Druckers liegt %4: Messen Sie zwischen den Mitten der Linien des Quadrats.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>wide</source>
        <translation>breit</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>high</source>
        <translation>hoch</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>A corner %1 mm from the paper&apos;s %2 edge would need an offset of %3 mm, and a printer&apos;s offset is within %4 mm: measure from the edge of the paper to the centre of the square&apos;s line.</source>
        <translation>Eine Ecke %1 mm vom %2 Papierrand bräuchte einen Versatz von %3 mm, und der Versatz eines Druckers liegt innerhalb von %4 mm: Messen Sie vom Papierrand bis zur Mitte der Linie des Quadrats.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>left</source>
        <translation>linken</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>top</source>
        <translation>oberen</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Calibrated: X %1 %, Y %2 %, offset %3, %4 mm</source>
        <translation>Kalibriert: X %1 %, Y %2 %, Versatz %3, %4 mm</translation>
    </message>
</context>
<context>
    <name>JLPrintJob</name>
    <message numerus="yes">
        <location filename="../../print/JLPrintJob.cpp" line="+78"/>
        <source>The layout has %n page(s).</source>
        <translation>
            <numerusform>Das Layout hat %n Seite.</numerusform>
            <numerusform>Das Layout hat %n Seiten.</numerusform>
        </translation>
    </message>
    <message>
        <location line="-36"/>
        <source>%1 – labels</source>
        <translation>%1 – Beschriftungen</translation>
    </message>
</context>
<context>
    <name>JLProjectFile</name>
    <message>
        <location filename="../../project/JLProjectFile.cpp" line="+321"/>
        <source>The file is larger than %1 MB; no project is that large.</source>
        <translation>Die Datei ist größer als %1 MB; so groß ist kein Projekt.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The file does not exist.</source>
        <translation>Die Datei existiert nicht.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This is a folder, not a project file.</source>
        <translation>Das ist ein Ordner, keine Projektdatei.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This is not a regular file, so it is no project file.</source>
        <translation>Das ist keine gewöhnliche Datei und damit keine Projektdatei.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>No valid project key is configured: %1.</source>
        <translation>Es ist kein gültiger Projektschlüssel eingerichtet: %1.</translation>
    </message>
    <message>
        <location line="-68"/>
        <source>The reading was cancelled.</source>
        <translation>Das Lesen wurde abgebrochen.</translation>
    </message>
</context>
<context>
    <name>JLProjectReader</name>
    <message>
        <location filename="../../project/JLProjectReader.cpp" line="+104"/>
        <source>The project has more than %1 sockets.</source>
        <translation>Das Projekt hat mehr als %1 Buchsen.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The label grids of this project merge or outline cells more than %1 times.</source>
        <translation>Die Beschriftungsraster dieses Projekts verbinden oder umranden Zellen mehr als %1-mal.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>A patchbay has %1 label cells; at most %2 are supported.</source>
        <translation>Ein Steckfeld hat %1 Beschriftungszellen; unterstützt werden höchstens %2.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The project has more than %1 label cells.</source>
        <translation>Das Projekt hat mehr als %1 Beschriftungszellen.</translation>
    </message>
</context>
<context>
    <name>JLSafeRead</name>
    <message>
        <location filename="../../base/JLSafeRead.cpp" line="+57"/>
        <location line="+14"/>
        <source>This is a folder, not a file.</source>
        <translation>Das ist ein Ordner, keine Datei.</translation>
    </message>
    <message>
        <location line="-13"/>
        <location line="+15"/>
        <source>This is not a regular file.</source>
        <translation>Das ist keine gewöhnliche Datei.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>The file is larger than %1 bytes.</source>
        <translation>Die Datei ist größer als %1 Byte.</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>No private copy of the file could be made to read it.</source>
        <translation>Es konnte keine private Kopie der Datei zum Lesen angelegt werden.</translation>
    </message>
    <message>
        <location line="-84"/>
        <location line="+8"/>
        <location line="+22"/>
        <source>The file does not exist.</source>
        <translation>Die Datei existiert nicht.</translation>
    </message>
</context>
<context>
    <name>JLSceneExporter</name>
    <message>
        <location filename="../../rendering/JLSceneExporter.cpp" line="+90"/>
        <source>&quot;%1&quot; does not name an image format; use .png, .jpg, .gif or .bmp.</source>
        <translation>„%1“ nennt kein Bildformat; verwenden Sie .png, .jpg, .gif oder .bmp.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>There is nothing to export.</source>
        <translation>Es gibt nichts zu exportieren.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The image would be %1 x %2 pixels, more than the %3 megapixels an image export may have. Choose a lower resolution or fewer patchbays.</source>
        <translation>Das Bild hätte %1 x %2 Pixel, mehr als die %3 Megapixel, die ein Bildexport haben darf. Wählen Sie eine geringere Auflösung oder weniger Steckfelder.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>A GIF image can be at most %1 pixels wide and high; this one would be %2 x %3. Use PNG.</source>
        <translation>Ein GIF-Bild kann höchstens %1 Pixel breit und hoch sein; dieses wäre %2 x %3. Verwenden Sie PNG.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The image of %1 × %2 pixels is too large.</source>
        <translation>Das Bild mit %1 × %2 Pixeln ist zu groß.</translation>
    </message>
    <message>
        <location line="+28"/>
        <location line="+20"/>
        <location line="+10"/>
        <source>Could not save the image to %1: %2</source>
        <translation>Das Bild konnte nicht in %1 gespeichert werden: %2</translation>
    </message>
    <message>
        <location line="+10"/>
        <location line="+28"/>
        <location line="+3"/>
        <source>Could not export to PDF %1: %2</source>
        <translation>Export in das PDF %1 nicht möglich: %2</translation>
    </message>
    <message>
        <location line="-15"/>
        <source>Could not export to PDF %1: the PDF could not be started.</source>
        <translation>Export in das PDF %1 nicht möglich: Das PDF konnte nicht begonnen werden.</translation>
    </message>
    <message>
        <location line="+25"/>
        <location line="+10"/>
        <source>Could not export to SVG %1: %2</source>
        <translation>Export in die SVG-Datei %1 nicht möglich: %2</translation>
    </message>
</context>
<context>
    <name>JLSvgWriter</name>
    <message>
        <location filename="../../rendering/JLSvgWriter.cpp" line="+350"/>
        <source>There is nothing to export.</source>
        <translation>Es gibt nichts zu exportieren.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The drawing is too large to export.</source>
        <translation>Die Zeichnung ist zu groß zum Exportieren.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>The SVG drawing would hold up to %1 million characters, more than the %2 million an SVG export may have. Choose fewer patchbays.</source>
        <translation>Die SVG-Zeichnung hätte bis zu %1 Millionen Zeichen, mehr als die %2 Millionen, die ein SVG-Export haben darf. Wählen Sie weniger Steckfelder.</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>The SVG drawing could not be started.</source>
        <translation>Die SVG-Zeichnung konnte nicht begonnen werden.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The SVG drawing could not be written: the generator&apos;s output was not as expected.</source>
        <translation>Die SVG-Zeichnung konnte nicht geschrieben werden: Die Ausgabe des Generators war nicht wie erwartet.</translation>
    </message>
</context>
<context>
    <name>JLUpdateAuthenticity</name>
    <message>
        <location filename="../../update/JLUpdateAuthenticity.cpp" line="+63"/>
        <source>The downloaded installer is not signed.</source>
        <translation>Das heruntergeladene Installationsprogramm ist nicht signiert.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The signature of the downloaded installer is not valid (code 0x%1).</source>
        <translation>Die Signatur des heruntergeladenen Installationsprogramms ist ungültig (Code 0x%1).</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>The file is too large.</source>
        <translation>Die Datei ist zu groß.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>No public key for checking updates is configured.</source>
        <translation>Es ist kein öffentlicher Schlüssel zum Prüfen von Updates eingerichtet.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The public key for checking updates could not be read: %1</source>
        <translation>Der öffentliche Schlüssel zum Prüfen von Updates konnte nicht gelesen werden: %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The configured file is not a public key in PEM form.</source>
        <translation>Die eingerichtete Datei ist kein öffentlicher Schlüssel im PEM-Format.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>No signature was found for the downloaded update.</source>
        <translation>Für das heruntergeladene Update wurde keine Signatur gefunden.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The signature of the downloaded update could not be read.</source>
        <translation>Die Signatur des heruntergeladenen Updates konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+16"/>
        <source>The downloaded update could not be read: %1</source>
        <translation>Das heruntergeladene Update konnte nicht gelesen werden: %1</translation>
    </message>
    <message>
        <location line="-9"/>
        <source>The configured public key cannot check SHA-256 signatures.</source>
        <translation>Der eingerichtete öffentliche Schlüssel kann keine SHA-256-Signaturen prüfen.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>The signature of the downloaded update could not be checked.</source>
        <translation>Die Signatur des heruntergeladenen Updates konnte nicht geprüft werden.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The signature does not match the downloaded update.</source>
        <translation>Die Signatur passt nicht zum heruntergeladenen Update.</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>The downloaded update could not be found.</source>
        <translation>Das heruntergeladene Update wurde nicht gefunden.</translation>
    </message>
</context>
<context>
    <name>JLUserFolders</name>
    <message>
        <location filename="../../base/JLUserFolders.cpp" line="+41"/>
        <source>The system names no such folder.</source>
        <translation>Das System nennt keinen solchen Ordner.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 is not a folder.</source>
        <translation>%1 ist kein Ordner.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The folder %1 does not exist.</source>
        <translation>Der Ordner %1 existiert nicht.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The folder %1 cannot be made.</source>
        <translation>Der Ordner %1 kann nicht angelegt werden.</translation>
    </message>
</context>
<context>
    <name>JLViewerSettings</name>
    <message>
        <location filename="../../base/JLViewerSettings.cpp" line="+113"/>
        <source>%1 cannot be read: %2</source>
        <translation>%1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>%1 is not a regular file.</source>
        <translation type="vanished">%1 ist keine gewöhnliche Datei.</translation>
    </message>
    <message>
        <source>%1 is larger than %2 bytes; it is not read.</source>
        <translation type="vanished">%1 ist größer als %2 Byte und wird nicht gelesen.</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>There is no configuration folder to keep the viewer&apos;s settings in.</source>
        <translation>Es gibt keinen Konfigurationsordner für die Einstellungen des Programms.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The folder %1 cannot be made.</source>
        <translation>Der Ordner %1 kann nicht angelegt werden.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 cannot be written.</source>
        <translation>%1 kann nicht geschrieben werden.</translation>
    </message>
</context>
<context>
    <name>JLWorkProgress</name>
    <message>
        <location filename="../../windows/JLWorkProgress.cpp" line="+46"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>JLXlsxWriter</name>
    <message>
        <location filename="../../workbook/JLXlsxWriter.cpp" line="+294"/>
        <source>Could not create a temporary folder: %1</source>
        <translation>Es konnte kein temporärer Ordner angelegt werden: %1</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Could not start a workbook.</source>
        <translation>Es konnte keine Arbeitsmappe begonnen werden.</translation>
    </message>
    <message>
        <location line="+21"/>
        <location line="+32"/>
        <location line="+187"/>
        <source>The workbook is closed.</source>
        <translation>Die Arbeitsmappe ist geschlossen.</translation>
    </message>
    <message>
        <location line="-213"/>
        <source>The sheet name &quot;%1&quot; cannot be used: %2</source>
        <translation>Der Blattname „%1“ ist nicht verwendbar: %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Could not add the sheet &quot;%1&quot;.</source>
        <translation>Das Blatt „%1“ konnte nicht hinzugefügt werden.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>There is no sheet named &quot;%1&quot;.</source>
        <translation>Es gibt kein Blatt namens „%1“.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>No sheet is selected.</source>
        <translation>Kein Blatt ist ausgewählt.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Row %1, column %2 lies outside the sheet.</source>
        <translation>Zeile %1, Spalte %2 liegt außerhalb des Blatts.</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>%1 cannot be written as a number.</source>
        <translation>%1 kann nicht als Zahl geschrieben werden.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>A value of type %1 cannot be written into a cell.</source>
        <translation>Ein Wert vom Typ %1 kann nicht in eine Zelle geschrieben werden.</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>The picture is empty.</source>
        <translation>Das Bild ist leer.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The picture could not be encoded.</source>
        <translation>Das Bild konnte nicht kodiert werden.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>A merged range needs at least two cells.</source>
        <translation>Ein verbundener Bereich braucht mindestens zwei Zellen.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The range overlaps a merged range.</source>
        <translation>Der Bereich überschneidet einen verbundenen Bereich.</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Could not create a cell format.</source>
        <translation>Es konnte kein Zellformat angelegt werden.</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>Could not build the workbook: %1</source>
        <translation>Die Arbeitsmappe konnte nicht erstellt werden: %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Could not read the built workbook: %1</source>
        <translation>Die erstellte Arbeitsmappe konnte nicht gelesen werden: %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+5"/>
        <location line="+4"/>
        <source>Could not write %1: %2</source>
        <translation>%1 konnte nicht geschrieben werden: %2</translation>
    </message>
</context>
</TS>
