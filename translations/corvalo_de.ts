<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Version %1.%2</source>
        <translation>Version %1.%2</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über Corvalo</translation>
    </message>
    <message>
        <source>Professor Quellmar&apos;s</source>
        <translation>Professor Quellmars</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>Agenda</name>
    <message>
        <source>an agenda</source>
        <translation>Agenda</translation>
    </message>
</context>
<context>
    <name>AgendaExporter</name>
    <message>
        <source>Comma-separated (*.csv)|*.csv|Tab-delimited text (*.txt)|*.txt</source>
        <translation>Kommagetrennt (*.csv)|*.csv|Tabulatorgetrennter Text (*.txt)|*.txt</translation>
    </message>
    <message>
        <source>The Agenda data has been exported</source>
        <translation>Die Agendadaten wurden exportiert.</translation>
    </message>
    <message>
        <source>The Agenda data has been copied to the Clipboard</source>
        <translation>Die Agendadaten wurden in die Zwischenablage kopiert.</translation>
    </message>
</context>
<context>
    <name>AgendaMeterWindow</name>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Agenda</source>
        <translation>Agenda</translation>
    </message>
    <message>
        <source>Actual</source>
        <translation>Ist</translation>
    </message>
    <message>
        <source>Budget</source>
        <translation>Soll</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Summe</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>Zeit:</translation>
    </message>
    <message>
        <source>Cost:</source>
        <translation>Kosten:</translation>
    </message>
    <message>
        <source>Please click on a row which is not empty to start running the timer.</source>
        <translation>Bitte klicken Sie auf eine Zeile, die nicht leer ist, um die Zeitmessung zu starten.</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Punkt</translation>
    </message>
    <message>
        <source>Agenda item</source>
        <translation>Agendapunkt</translation>
    </message>
    <message>
        <source>Budgeted time</source>
        <translation>Soll-Zeit</translation>
    </message>
    <message>
        <source>Actual time</source>
        <translation>Ist-Zeit</translation>
    </message>
    <message>
        <source>Budgeted cost</source>
        <translation>Soll-Kosten</translation>
    </message>
    <message>
        <source>Actual cost</source>
        <translation>Ist-Kosten</translation>
    </message>
    <message>
        <source>There are no Agenda items.<byte value="xd"/><byte value="xd"/>Please enter at least one agenda item before starting the timer.</source>
        <translation>Die Agenda enthält keine Punkte.<byte value="xd"/><byte value="xd"/>Bitte geben Sie mindestens einen Agendapunkt ein, bevor Sie die Zeitmessung starten.</translation>
    </message>
    <message>
        <source>The agenda has %1 items. The meter can time at most %2 items.<byte value="xd"/><byte value="xd"/>Please shorten the agenda before starting the timer.</source>
        <translation>Die Agenda hat %1 Punkte. Der Zähler kann höchstens %2 Punkte messen.<byte value="xd"/><byte value="xd"/>Bitte kürzen Sie die Agenda, bevor Sie die Zeitmessung starten.</translation>
    </message>
    <message>
        <source>You already have %1 on the simple timer.<byte value="xd"/><byte value="xd"/>Would you like to add this to the first agenda item?</source>
        <translation>Der einfache Zähler zeigt bereits %1.<byte value="xd"/><byte value="xd"/>Möchten Sie diese Zeit dem ersten Agendapunkt hinzufügen?</translation>
    </message>
    <message>
        <source>%1 is near its budget</source>
        <translation>%1 nähert sich seiner Vorgabe</translation>
    </message>
    <message>
        <source>%1 is over its budget</source>
        <translation>%1 überschreitet seine Vorgabe</translation>
    </message>
    <message>
        <source>Item %1 of %2: %3</source>
        <translation>Punkt %1 von %2: %3</translation>
    </message>
    <message>
        <source>Projected end</source>
        <translation>Voraussichtliches Ende</translation>
    </message>
    <message>
        <source>Ends at %1 (planned %2)</source>
        <translation>Endet um %1 (geplant %2)</translation>
    </message>
    <message>
        <source>Ends at %1 (planned %2) · %3</source>
        <translation>Endet um %1 (geplant %2) · %3</translation>
    </message>
    <message>
        <source>Ends at %1</source>
        <translation>Endet um %1</translation>
    </message>
    <message>
        <source>Ends at %1 · %2</source>
        <translation>Endet um %1 · %2</translation>
    </message>
</context>
<context>
    <name>AgendaPage</name>
    <message>
        <source>No</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Punkt</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minuten</translation>
    </message>
    <message>
        <source>Agenda</source>
        <translation>Agenda</translation>
    </message>
    <message>
        <source>He&amp;lp</source>
        <translation>H&amp;ilfe</translation>
    </message>
    <message>
        <source>&amp;Clear Agenda</source>
        <translation>Agenda &amp;leeren</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Start</translation>
    </message>
    <message>
        <source>Total: %1  (%2)</source>
        <translation>Summe: %1  (%2)</translation>
    </message>
    <message>
        <source>Delete all agenda items?</source>
        <translation>Alle Agendapunkte löschen?</translation>
    </message>
</context>
<context>
    <name>AttendeeList</name>
    <message>
        <source>an attendee list</source>
        <translation>Teilnehmerliste</translation>
    </message>
    <message>
        <source>hidden</source>
        <translation>verborgen</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is neither an hourly cost nor a role of the rate card</source>
        <translation>„%1“ ist weder ein Stundensatz noch eine Rolle der Stundensätze nach Rolle</translation>
    </message>
    <message>
        <source>Role: %1</source>
        <translation>Rolle: %1</translation>
    </message>
    <message>
        <source>Role: %1, %2 an hour</source>
        <translation>Rolle: %1, %2 pro Stunde</translation>
    </message>
</context>
<context>
    <name>AttendeesPage</name>
    <message>
        <source>Attendee</source>
        <translation>Teilnehmer</translation>
    </message>
    <message>
        <source>Hourly Cost</source>
        <translation>Stundensatz</translation>
    </message>
    <message>
        <source>Present</source>
        <translation>Dabei</translation>
    </message>
    <message>
        <source>Attendees</source>
        <translation>Teilnehmer</translation>
    </message>
    <message>
        <source>Currenc&amp;y symbol</source>
        <translation>Wäh&amp;rungssymbol</translation>
    </message>
    <message>
        <source>He&amp;lp</source>
        <translation>H&amp;ilfe</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Use Agenda</source>
        <translation>&amp;Mit Agenda</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Start</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>&amp;Alle</translation>
    </message>
    <message>
        <source>&amp;Clear All</source>
        <translation>&amp;Keiner</translation>
    </message>
</context>
<context>
    <name>CorvaloApp</name>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>1 meeting run could not be added to the meeting history, nor kept for the next start:

%1

It will be lost unless you export it to a file.</source>
        <translation>1 Messung konnte weder in den Besprechungsverlauf aufgenommen noch für den nächsten Start aufbewahrt werden:

%1

Sie geht verloren, wenn Sie sie nicht in eine Datei exportieren.</translation>
    </message>
    <message>
        <source>%1 meeting runs could not be added to the meeting history, nor kept for the next start:

%2

They will be lost unless you export them to a file.</source>
        <translation>%1 Messungen konnten weder in den Besprechungsverlauf aufgenommen noch für den nächsten Start aufbewahrt werden:

%2

Sie gehen verloren, wenn Sie sie nicht in eine Datei exportieren.</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>Exportieren...</translation>
    </message>
    <message>
        <source>Lose Them</source>
        <translation>Verwerfen</translation>
    </message>
</context>
<context>
    <name>HelpViewer</name>
    <message>
        <source>Corvalo Help</source>
        <translation>Corvalo-Hilfe</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Inhalt</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Vor</translation>
    </message>
</context>
<context>
    <name>HistoryStore</name>
    <message>
        <source>The meeting history %1 could not be opened: %2</source>
        <translation>Der Besprechungsverlauf %1 konnte nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>The meeting history %1 could not be read: %2</source>
        <translation>Der Besprechungsverlauf %1 konnte nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>The meeting history %1 could not be written: %2</source>
        <translation>Der Besprechungsverlauf %1 konnte nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>The meeting history %1 could not be brought up to date: %2</source>
        <translation>Der Besprechungsverlauf %1 konnte nicht auf den neuesten Stand gebracht werden: %2</translation>
    </message>
    <message>
        <source>The meeting history cannot be kept: Qt&apos;s SQLite driver is missing.</source>
        <translation>Der Besprechungsverlauf kann nicht geführt werden: Der SQLite-Treiber von Qt fehlt.</translation>
    </message>
    <message>
        <source>The meeting history %1 was written by a newer version of Corvalo and is left as it is.</source>
        <translation>Der Besprechungsverlauf %1 wurde von einer neueren Version von Corvalo geschrieben und bleibt unverändert.</translation>
    </message>
    <message>
        <source>The meeting history %1 is damaged and could not be moved aside.</source>
        <translation>Der Besprechungsverlauf %1 ist beschädigt und konnte nicht beiseitegelegt werden.</translation>
    </message>
    <message>
        <source>the disk is full.</source>
        <translation>Der Datenträger ist voll.</translation>
    </message>
    <message>
        <source>The meeting history %1 is damaged.</source>
        <translation>Der Besprechungsverlauf %1 ist beschädigt.</translation>
    </message>
</context>
<context>
    <name>HistoryWindow</name>
    <message>
        <source>(unsaved meeting)</source>
        <translation>(nicht gespeicherte Besprechung)</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Beginn</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Ende</translation>
    </message>
    <message>
        <source>Meeting</source>
        <translation>Besprechung</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>Kosten</translation>
    </message>
    <message>
        <source>Cost per Hour</source>
        <translation>Stundensatz</translation>
    </message>
    <message>
        <source>Attendees</source>
        <translation>Teilnehmer</translation>
    </message>
    <message>
        <source>Agenda Items</source>
        <translation>Agendapunkte</translation>
    </message>
    <message>
        <source>Meeting History</source>
        <translation>Besprechungsverlauf</translation>
    </message>
    <message>
        <source>Meeting file</source>
        <translation>Besprechungsdatei</translation>
    </message>
    <message>
        <source>From date</source>
        <translation>Ab Datum</translation>
    </message>
    <message>
        <source>To date</source>
        <translation>Bis Datum</translation>
    </message>
    <message>
        <source>&amp;Meeting:</source>
        <translation>&amp;Besprechung:</translation>
    </message>
    <message>
        <source>&amp;From:</source>
        <translation>&amp;Von:</translation>
    </message>
    <message>
        <source>&amp;To:</source>
        <translation>B&amp;is:</translation>
    </message>
    <message>
        <source>Runs</source>
        <translation>Messungen</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Zeitraum</translation>
    </message>
    <message>
        <source>Sums per week</source>
        <translation>Summen pro Woche</translation>
    </message>
    <message>
        <source>Sums per month</source>
        <translation>Summen pro Monat</translation>
    </message>
    <message>
        <source>Per &amp;Week</source>
        <translation>Pro &amp;Woche</translation>
    </message>
    <message>
        <source>Per Mo&amp;nth</source>
        <translation>Pro Mo&amp;nat</translation>
    </message>
    <message>
        <source>Budget against actual per item</source>
        <translation>Soll und Ist je Punkt</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>E&amp;xportieren...</translation>
    </message>
    <message>
        <source>&amp;Delete Run...</source>
        <translation>Messung &amp;löschen...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>All meetings</source>
        <translation>Alle Besprechungen</translation>
    </message>
    <message>
        <source>1 run</source>
        <translation>1 Messung</translation>
    </message>
    <message>
        <source>%1 runs</source>
        <translation>%1 Messungen</translation>
    </message>
    <message>
        <source>Week %1, %2</source>
        <translation>Woche %1, %2</translation>
    </message>
    <message>
        <source>Select an agenda run to see budget against actual per item</source>
        <translation>Wählen Sie eine Messung mit Agenda, um Soll und Ist je Punkt zu sehen</translation>
    </message>
    <message>
        <source>Budget against actual cost per item</source>
        <translation>Soll- und Ist-Kosten je Punkt</translation>
    </message>
    <message>
        <source>Budget</source>
        <translation>Soll</translation>
    </message>
    <message>
        <source>Actual</source>
        <translation>Ist</translation>
    </message>
    <message>
        <source>The meeting history has been exported</source>
        <translation>Der Besprechungsverlauf wurde exportiert</translation>
    </message>
    <message>
        <source>Delete the run of %1 (%2, %3) from the meeting history?</source>
        <translation>Die Messung vom %1 (%2, %3) aus dem Besprechungsverlauf löschen?</translation>
    </message>
    <message>
        <source>Comma-separated (*.csv)|*.csv|Tab-delimited text (*.txt)|*.txt</source>
        <translation>Kommagetrennt (*.csv)|*.csv|Tabulatorgetrennter Text (*.txt)|*.txt</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>Währung</translation>
    </message>
    <message>
        <source>Cost (%1)</source>
        <translation>Kosten (%1)</translation>
    </message>
    <message>
        <source>Cost per week or month</source>
        <translation>Kosten pro Woche oder Monat</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <extracomment>A range of dates: from %1 to %2.</extracomment>
        <translation>%1 bis %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>The meeting&apos;s name, then the period of its total.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1: no meetings</source>
        <translation>%1: keine Besprechungen</translation>
    </message>
    <message>
        <source>%1: %2 meeting, %3, %4</source>
        <translation>%1: %2 Besprechung, %3, %4</translation>
    </message>
    <message>
        <source>%1: %2 meetings, %3, %4</source>
        <translation>%1: %2 Besprechungen, %3, %4</translation>
    </message>
    <message>
        <source>No runs to show</source>
        <translation>Keine Messungen vorhanden</translation>
    </message>
    <message>
        <source>Cost per week</source>
        <translation>Kosten pro Woche</translation>
    </message>
    <message>
        <source>Cost per month</source>
        <translation>Kosten pro Monat</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1
Budget: %2
Actual: %3</source>
        <translation>%1
Soll: %2
Ist: %3</translation>
    </message>
    <message>
        <source>Planned</source>
        <translation>Geplant</translation>
    </message>
    <message>
        <source>%1 (%2 runs)</source>
        <translation>%1 (%2 Messungen)</translation>
    </message>
    <message>
        <source>Another program is using the meeting history. Corvalo reads it again in a moment.</source>
        <translation>Ein anderes Programm verwendet gerade den Besprechungsverlauf. Corvalo liest ihn gleich noch einmal.</translation>
    </message>
    <message>
        <source>Drawing the charts</source>
        <translation>Das Zeichnen der Diagramme</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Speaking Time: %1</source>
        <translation>Redezeit: %1</translation>
    </message>
    <message>
        <source>Turns: %1</source>
        <translation>Wortbeiträge: %1</translation>
    </message>
    <message>
        <source>Speaking time of the selected run</source>
        <translation>Redezeit der ausgewählten Messung</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Anteil</translation>
    </message>
    <message>
        <source>Turns</source>
        <translation>Wortbeiträge</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1 %</translation>
    </message>
</context>
<context>
    <name>InputFile</name>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>Die Datei „%1“ kann nicht geöffnet werden. %2</translation>
    </message>
    <message>
        <source>It is a link, not a file.</source>
        <translation>Es ist eine Verknüpfung, keine Datei.</translation>
    </message>
    <message>
        <source>It is a folder, not a file.</source>
        <translation>Es ist ein Ordner, keine Datei.</translation>
    </message>
    <message>
        <source>It is a named pipe, not a file.</source>
        <translation>Es ist eine benannte Pipe, keine Datei.</translation>
    </message>
    <message>
        <source>It is a device, not a file.</source>
        <translation>Es ist ein Gerät, keine Datei.</translation>
    </message>
    <message>
        <source>It is a socket, not a file.</source>
        <translation>Es ist ein Socket, keine Datei.</translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation>Es ist keine gewöhnliche Datei.</translation>
    </message>
    <message>
        <source>The file is too large (%1; at most %2).</source>
        <translation>Die Datei ist zu groß (%1; höchstens %2).</translation>
    </message>
    <message>
        <source>Cannot read file &quot;%1&quot;. %2</source>
        <translation>Die Datei „%1“ kann nicht gelesen werden. %2</translation>
    </message>
</context>
<context>
    <name>Invitation</name>
    <message>
        <source>Cannot import &quot;%1&quot;: %2</source>
        <translation>„%1“ kann nicht importiert werden: %2</translation>
    </message>
    <message>
        <source>the file is larger than 4 MB.</source>
        <translation>Die Datei ist größer als 4 MB.</translation>
    </message>
    <message>
        <source>it is not a calendar file.</source>
        <translation>Sie ist keine Kalenderdatei.</translation>
    </message>
    <message>
        <source>it holds no meeting.</source>
        <translation>Sie enthält keinen Termin.</translation>
    </message>
    <message>
        <source>the meeting &quot;%1&quot; has no start.</source>
        <translation>Der Termin „%1“ hat keinen Beginn.</translation>
    </message>
    <message>
        <source>the meeting &quot;%1&quot; has no valid start.</source>
        <translation>Der Termin „%1“ hat keinen gültigen Beginn.</translation>
    </message>
    <message>
        <source>the meeting &quot;%1&quot; has more than %2 attendees.</source>
        <translation>Der Termin „%1“ hat mehr als %2 Teilnehmer.</translation>
    </message>
    <message>
        <source>the meeting &quot;%1&quot; recurs more than %2 times.</source>
        <translation>Der Termin „%1“ wiederholt sich mehr als %2 Mal.</translation>
    </message>
    <message>
        <source>the meeting &quot;%1&quot; has a repeat rule that cannot be read.</source>
        <translation>Der Termin „%1“ hat eine unlesbare Wiederholungsregel.</translation>
    </message>
    <message>
        <source>Chair</source>
        <translation>Vorsitz</translation>
    </message>
    <message>
        <source>Optional</source>
        <translation>Optional</translation>
    </message>
    <message>
        <source>For information</source>
        <translation>Zur Information</translation>
    </message>
    <message>
        <source>Required</source>
        <translation>Erforderlich</translation>
    </message>
    <message>
        <source>line %1 (%2) is longer than %3 KB.</source>
        <translation>Zeile %1 (%2) ist länger als %3 KB.</translation>
    </message>
    <message>
        <source>its parts are nested more than %1 deep.</source>
        <translation>Ihre Teile sind mehr als %1 Ebenen tief verschachtelt.</translation>
    </message>
    <message>
        <source>it holds more than %1 events.</source>
        <translation>Sie enthält mehr als %1 Termine.</translation>
    </message>
    <message>
        <source>the %1 line of the meeting &quot;%2&quot; cannot be read (%3).</source>
        <translation>Die Zeile %1 des Termins „%2“ kann nicht gelesen werden (%3).</translation>
    </message>
    <message>
        <source>the %1 line of a time zone cannot be read (%2).</source>
        <translation>Die Zeile %1 einer Zeitzone kann nicht gelesen werden (%2).</translation>
    </message>
    <message>
        <source>The time zone &quot;%1&quot; is not known; its times were taken as this computer&apos;s time.</source>
        <translation>Die Zeitzone „%1“ ist unbekannt; ihre Zeiten wurden als Zeiten dieses Rechners genommen.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; may be a group or a list; it is counted as one person.</source>
        <translation>„%1“ ist vielleicht eine Gruppe oder Liste; gezählt wird eine Person.</translation>
    </message>
    <message>
        <source>its meetings recur more than %1 times together.</source>
        <translation>Ihre Termine wiederholen sich zusammen mehr als %1 Mal.</translation>
    </message>
    <message>
        <source>the meeting &quot;%1&quot; repeats by the second, or by the minute or hour on chosen days of the year; such a rule is not read.</source>
        <translation>Der Termin „%1“ wiederholt sich sekündlich oder minütlich bzw. stündlich an ausgewählten Tagen des Jahres; eine solche Regel wird nicht gelesen.</translation>
    </message>
    <message>
        <source>The repeat rule of &quot;%1&quot; matches no day; it has no meetings.</source>
        <translation>Die Wiederholungsregel von „%1“ trifft auf keinen Tag; der Termin findet nie statt.</translation>
    </message>
    <message>
        <source>Importing invitations</source>
        <translation>Das Importieren von Einladungen</translation>
    </message>
</context>
<context>
    <name>InvitationDialog</name>
    <message>
        <source>Import Invitation</source>
        <translation>Einladung importieren</translation>
    </message>
    <message>
        <source>&amp;Meeting:</source>
        <translation>&amp;Termin:</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>untitled</source>
        <translation>ohne Titel</translation>
    </message>
    <message>
        <source>Present</source>
        <translation>Dabei</translation>
    </message>
    <message>
        <source>Attendee</source>
        <translation>Teilnehmer</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>E-Mail</translation>
    </message>
    <message>
        <source>Invited as</source>
        <translation>Eingeladen als</translation>
    </message>
    <message>
        <source>Reply</source>
        <translation>Antwort</translation>
    </message>
    <message>
        <source>Role</source>
        <translation>Rolle</translation>
    </message>
    <message>
        <source>Invited attendees</source>
        <translation>Eingeladene Teilnehmer</translation>
    </message>
    <message>
        <source>&amp;Add Attendees</source>
        <translation>Teilnehmer &amp;hinzufügen</translation>
    </message>
    <message>
        <source>Organizer</source>
        <translation>Organisator</translation>
    </message>
    <message>
        <source>Accepted</source>
        <translation>Zugesagt</translation>
    </message>
    <message>
        <source>Declined</source>
        <translation>Abgesagt</translation>
    </message>
    <message>
        <source>Tentative</source>
        <translation>Vorläufig</translation>
    </message>
    <message>
        <source>Delegated</source>
        <translation>Delegiert</translation>
    </message>
    <message>
        <source>No reply yet</source>
        <translation>Noch keine Antwort</translation>
    </message>
    <message>
        <source>First meeting %1, 1 minute.</source>
        <translation>Erster Termin %1, 1 Minute.</translation>
    </message>
    <message>
        <source>First meeting %1, %2 minutes.</source>
        <translation>Erster Termin %1, %2 Minuten.</translation>
    </message>
    <message>
        <source>The roles have no hourly costs yet: give them their costs on the rate card.</source>
        <translation>Die Rollen haben noch keine Stundensätze: Tragen Sie sie unter Stundensätze nach Rolle ein.</translation>
    </message>
    <message>
        <source>&amp;Rate Card...</source>
        <translation>&amp;Stundensätze nach Rolle...</translation>
    </message>
</context>
<context>
    <name>InvitationImporter</name>
    <message>
        <source>Calendar Invitations (*.ics)|*.ics|All Files (*)|*</source>
        <translation>Kalendereinladungen (*.ics)|*.ics|Alle Dateien (*)|*</translation>
    </message>
    <message>
        <source>Reading &quot;%1&quot;...</source>
        <translation>„%1“ wird gelesen...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Import Invitation</source>
        <translation>Einladung importieren</translation>
    </message>
    <message>
        <source>Reading the invitation</source>
        <translation>Die Einladung wird gelesen</translation>
    </message>
</context>
<context>
    <name>LiveLabels</name>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>Kosten</translation>
    </message>
    <message>
        <source>Actual</source>
        <translation>Ist</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>Läuft</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Angehalten</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Beendet</translation>
    </message>
    <message>
        <source>Item %1 of %2</source>
        <translation>Punkt %1 von %2</translation>
    </message>
    <message>
        <source>Near its budget</source>
        <translation>Nahe an der Vorgabe</translation>
    </message>
    <message>
        <source>Over its budget</source>
        <translation>Über der Vorgabe</translation>
    </message>
    <message>
        <source>Waiting for the meter...</source>
        <translation>Warten auf den Zähler...</translation>
    </message>
    <message>
        <source>Budget (h:mm)</source>
        <translation>Soll (h:mm)</translation>
    </message>
    <message>
        <source>The meter is no longer shared.</source>
        <translation>Der Zähler wird nicht mehr geteilt.</translation>
    </message>
    <message>
        <source>Speaking time</source>
        <translation>Redezeit</translation>
    </message>
    <message>
        <source>Ends at %1</source>
        <translation>Endet um %1</translation>
    </message>
    <message>
        <source>Ends at %1 · %2</source>
        <translation>Endet um %1 · %2</translation>
    </message>
    <message>
        <source>Summary of the last run</source>
        <translation>Zusammenfassung der letzten Messung</translation>
    </message>
    <message>
        <source>Time: %1</source>
        <translation>Zeit: %1</translation>
    </message>
    <message>
        <source>Cost: %1</source>
        <translation>Kosten: %1</translation>
    </message>
    <message>
        <source>Planned: %1</source>
        <translation>Geplant: %1</translation>
    </message>
    <message>
        <source>Over budget: %1. %2, %3 over</source>
        <translation>Über der Vorgabe: %1. %2, %3 darüber</translation>
    </message>
    <message>
        <source>Most expensive item: %1. %2, %3</source>
        <translation>Teuerster Punkt: %1. %2, %3</translation>
    </message>
</context>
<context>
    <name>LiveView</name>
    <message>
        <source>The meter cannot be shared: %1</source>
        <translation>Der Zähler kann nicht geteilt werden: %1</translation>
    </message>
    <message>
        <source>The meter is not shared.</source>
        <translation>Der Zähler wird nicht geteilt.</translation>
    </message>
    <message>
        <source>Shared with this computer only: a browser or a streaming program here can open the address.</source>
        <translation>Nur mit diesem Computer geteilt: Ein Browser oder ein Streaming-Programm auf diesem Computer kann die Adresse öffnen.</translation>
    </message>
    <message>
        <source>This computer has no network connection now: other computers cannot see the meter. The address works on this computer.</source>
        <translation>Dieser Computer hat gerade keine Netzwerkverbindung: Andere Computer können den Zähler nicht sehen. Die Adresse funktioniert auf diesem Computer.</translation>
    </message>
    <message>
        <source>Shared on the network: anyone who has the address can see the meter. A firewall on this computer may still keep others out.</source>
        <translation>Im Netzwerk geteilt: Jeder, der die Adresse hat, kann den Zähler sehen. Eine Firewall auf diesem Computer kann andere dennoch fernhalten.</translation>
    </message>
    <message>
        <source>Sharing the meter</source>
        <translation>Das Teilen des Zählers</translation>
    </message>
</context>
<context>
    <name>LiveViewWindow</name>
    <message>
        <source>Live View</source>
        <translation>Live-Ansicht</translation>
    </message>
    <message>
        <source>Share the meter</source>
        <translation>Zähler teilen</translation>
    </message>
    <message>
        <source>Viewers see the time, the cost, whether the meter runs, and in an agenda meeting the item being timed with its budget. Never the attendees&apos; names, their hourly costs or the meeting&apos;s file.</source>
        <translation>Zuschauer sehen die Zeit, die Kosten, ob der Zähler läuft, und bei einer Besprechung mit Agenda den gemessenen Punkt mit seiner Vorgabe. Nie die Namen der Teilnehmer, ihre Stundensätze oder die Datei der Besprechung.</translation>
    </message>
    <message>
        <source>Full</source>
        <translation>Voll</translation>
    </message>
    <message>
        <source>Compact</source>
        <translation>Kompakt</translation>
    </message>
    <message>
        <source>Overlay (transparent, for a streaming program)</source>
        <translation>Einblendung (transparent, für ein Streaming-Programm)</translation>
    </message>
    <message>
        <source>&amp;Layout:</source>
        <translation>&amp;Darstellung:</translation>
    </message>
    <message>
        <source>Copy Address</source>
        <translation>Adresse kopieren</translation>
    </message>
    <message>
        <source>&amp;Address:</source>
        <translation>&amp;Adresse:</translation>
    </message>
    <message>
        <source>QR code of the address</source>
        <translation>QR-Code der Adresse</translation>
    </message>
    <message>
        <source>Let other computers on the network see it</source>
        <translation>Andere Computer im Netzwerk dürfen ihn sehen</translation>
    </message>
    <message>
        <source>Also write the figures to a text file</source>
        <translation>Die Zahlen auch in eine Textdatei schreiben</translation>
    </message>
    <message>
        <source>Text file</source>
        <translation>Textdatei</translation>
    </message>
    <message>
        <source>Choose...</source>
        <translation>Auswählen...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Text files (*.txt)|*.txt|All files (*.*)|*.*</source>
        <translation>Textdateien (*.txt)|*.txt|Alle Dateien (*.*)|*.*</translation>
    </message>
    <message>
        <source>The page</source>
        <translation>Die Seite</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>Kosten</translation>
    </message>
    <message>
        <source>Agenda item</source>
        <translation>Agendapunkt</translation>
    </message>
    <message>
        <source>Running or paused</source>
        <translation>Läuft oder angehalten</translation>
    </message>
    <message>
        <source>Bottom left</source>
        <translation>Unten links</translation>
    </message>
    <message>
        <source>Bottom right</source>
        <translation>Unten rechts</translation>
    </message>
    <message>
        <source>Top left</source>
        <translation>Oben links</translation>
    </message>
    <message>
        <source>Top right</source>
        <translation>Oben rechts</translation>
    </message>
    <message>
        <source>Overlay &amp;corner:</source>
        <translation>&amp;Ecke der Einblendung:</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>&amp;Size:</source>
        <translation>&amp;Größe:</translation>
    </message>
    <message>
        <source>As the desktop</source>
        <translation>Wie der Desktop</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Hell</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Dunkel</translation>
    </message>
    <message>
        <source>C&amp;olours:</source>
        <translation>&amp;Farben:</translation>
    </message>
    <message>
        <source>Show nothing while the meter is stopped</source>
        <translation>Nichts zeigen, solange der Zähler steht</translation>
    </message>
    <message>
        <source>Speaking shares, without names</source>
        <translation>Redeanteile, ohne Namen</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Attendees</source>
        <translation>Teilnehmer</translation>
    </message>
    <message>
        <source>Agenda</source>
        <translation>Agenda</translation>
    </message>
    <message>
        <source>Corvalo web site</source>
        <translation>Website von Corvalo</translation>
    </message>
    <message>
        <source>Professor Quellmar&apos;s Corvalo</source>
        <translation>Professor Quellmars Corvalo</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>Öffnen...</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>Speichern unter...</translation>
    </message>
    <message>
        <source>Export Agenda...</source>
        <translation>Agenda exportieren...</translation>
    </message>
    <message>
        <source>Copy Agenda to Clipboard...</source>
        <translation>Agenda in die Zwischenablage kopieren...</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>Show File Name</source>
        <translation>Dateinamen anzeigen</translation>
    </message>
    <message>
        <source>Automatically reset</source>
        <translation>Automatisch auf null setzen</translation>
    </message>
    <message>
        <source>Decimals to display</source>
        <translation>Angezeigte Nachkommastellen</translation>
    </message>
    <message>
        <source>&amp;Tell A Friend</source>
        <translation>&amp;Weiterempfehlen</translation>
    </message>
    <message>
        <source>Go to Tell a Friend web page...</source>
        <translation>Seite zum Weiterempfehlen öffnen...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Help File</source>
        <translation>Hilfe anzeigen</translation>
    </message>
    <message>
        <source>Go to Website...</source>
        <translation>Zur Website...</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Über Corvalo...</translation>
    </message>
    <message>
        <source>Meeting History...</source>
        <translation>Besprechungsverlauf...</translation>
    </message>
    <message>
        <source>Budget Warnings</source>
        <translation>Budgetwarnungen</translation>
    </message>
    <message>
        <source>Keep Meeting History</source>
        <translation>Besprechungsverlauf führen</translation>
    </message>
    <message>
        <source>Hourly Cost from Salary...</source>
        <translation>Stundensatz aus Gehalt...</translation>
    </message>
    <message>
        <source>Reset times and cost to zero?</source>
        <translation>Zeiten und Kosten auf null setzen?</translation>
    </message>
    <message>
        <source>Import Invitation...</source>
        <translation>Einladung importieren...</translation>
    </message>
    <message>
        <source>Rate Card...</source>
        <translation>Stundensätze nach Rolle...</translation>
    </message>
    <message>
        <source>Hide Hourly Costs</source>
        <translation>Stundensätze verbergen</translation>
    </message>
    <message>
        <source>Live View...</source>
        <translation>Live-Ansicht...</translation>
    </message>
    <message>
        <source>Sound Cues</source>
        <translation>Tonsignale</translation>
    </message>
    <message>
        <source>Speaking Time</source>
        <translation>Redezeit</translation>
    </message>
    <message>
        <source>Summary at the End</source>
        <translation>Zusammenfassung am Ende</translation>
    </message>
    <message>
        <source>Projected End</source>
        <translation>Voraussichtliches Ende</translation>
    </message>
</context>
<context>
    <name>Meeting</name>
    <message>
        <source>The costs of this meeting would grow beyond what Corvalo can count. Please check the hourly costs of the present attendees and the costs carried so far.</source>
        <translation>Die Kosten dieser Besprechung würden größer, als Corvalo zählen kann. Bitte prüfen Sie die Stundensätze der anwesenden Teilnehmer und die bisher aufgelaufenen Kosten.</translation>
    </message>
</context>
<context>
    <name>MeetingFileSet</name>
    <message>
        <source>The file name &quot;%1&quot; cannot hold a meeting: a meeting&apos;s name must not end in &quot;1&quot; or &quot;2&quot;, which name its agenda and totals files.</source>
        <translation>Der Dateiname „%1“ kann keine Besprechung aufnehmen: Der Name einer Besprechung darf nicht auf „1“ oder „2“ enden, denn diese Endungen benennen ihre Agenda- und Summendateien.</translation>
    </message>
    <message>
        <source>The file name &quot;%1&quot; cannot hold a meeting: a meeting&apos;s name must not contain a line break.</source>
        <translation>Der Dateiname „%1“ kann keine Besprechung aufnehmen: Der Name einer Besprechung darf keinen Zeilenumbruch enthalten.</translation>
    </message>
</context>
<context>
    <name>MeetingFiles</name>
    <message>
        <source>Corvalo Files (*.kq)|*.kq</source>
        <translation>Corvalo-Dateien (*.kq)|*.kq</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a folder, not a meeting file.</source>
        <translation>„%1“ ist ein Ordner, keine Besprechungsdatei.</translation>
    </message>
    <message>
        <source>The name &quot;%1&quot; is not valid UTF-8, so Corvalo cannot open the file it stands for. Give the file a new name and open it again.</source>
        <translation>Der Name „%1“ ist kein gültiges UTF-8, daher kann Corvalo die Datei, für die er steht, nicht öffnen. Geben Sie der Datei einen neuen Namen und öffnen Sie sie erneut.</translation>
    </message>
    <message>
        <source>The file named on the command line was not opened. %1 Corvalo opens the last meeting instead.</source>
        <translation>Die in der Befehlszeile genannte Datei wurde nicht geöffnet. %1 Corvalo öffnet stattdessen die letzte Besprechung.</translation>
    </message>
    <message>
        <source>Save new file?</source>
        <translation>Neue Datei speichern?</translation>
    </message>
    <message>
        <source>Corvalo - *New file*</source>
        <translation>Corvalo - *Neue Datei*</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>The meeting could not be saved: %1</source>
        <translation>Die Besprechung konnte nicht gespeichert werden: %1</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>Speichern unter...</translation>
    </message>
    <message>
        <source>Close Without Saving</source>
        <translation>Schließen ohne zu speichern</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>MeetingHistory</name>
    <message>
        <source>The meeting history was damaged. It has been moved to %1 and a new history has been started.</source>
        <translation>Der Besprechungsverlauf war beschädigt. Er wurde nach %1 verschoben, und ein neuer Verlauf wurde begonnen.</translation>
    </message>
    <message>
        <source>This meeting could not be added to the meeting history.

%1

The meeting itself is not affected. Corvalo keeps the record and tries again when the next meeting ends.</source>
        <translation>Diese Besprechung konnte nicht in den Besprechungsverlauf aufgenommen werden.

%1

Die Besprechung selbst ist davon nicht betroffen. Corvalo behält den Eintrag und versucht es erneut, wenn die nächste Besprechung endet.</translation>
    </message>
    <message>
        <source>A meeting run kept from an earlier session could not be added to the meeting history.

%1

Corvalo keeps it and tries again when the next meeting ends.</source>
        <translation>Eine aus einer früheren Sitzung aufbewahrte Messung konnte nicht in den Besprechungsverlauf aufgenommen werden.

%1

Corvalo behält sie und versucht es erneut, wenn die nächste Besprechung endet.</translation>
    </message>
    <message>
        <source>%1 meeting runs kept from an earlier session could not be added to the meeting history.

%2

Corvalo keeps them and tries again when the next meeting ends.</source>
        <translation>%1 aus einer früheren Sitzung aufbewahrte Messungen konnten nicht in den Besprechungsverlauf aufgenommen werden.

%2

Corvalo behält sie und versucht es erneut, wenn die nächste Besprechung endet.</translation>
    </message>
    <message>
        <source>The meeting runs kept from an earlier session in %1 could not be read, and are not added to the meeting history.</source>
        <translation>Die aus einer früheren Sitzung aufbewahrten Messungen in %1 konnten nicht gelesen werden und werden nicht in den Besprechungsverlauf aufgenommen.</translation>
    </message>
    <message>
        <source>There is no folder to keep the meeting runs in.</source>
        <translation>Es gibt keinen Ordner, in dem die Messungen aufbewahrt werden können.</translation>
    </message>
    <message>
        <source>1 run that could still be read has been carried into it.</source>
        <translation>Eine Messung, die sich noch lesen ließ, wurde in ihn übernommen.</translation>
    </message>
    <message>
        <source>%1 runs that could still be read have been carried into it.</source>
        <translation>%1 Messungen, die sich noch lesen ließen, wurden in ihn übernommen.</translation>
    </message>
</context>
<context>
    <name>MeetingLock</name>
    <message>
        <source>The meeting &quot;%1&quot; is open in another Corvalo window. A meeting can be open in only one window at a time: close it there first.</source>
        <translation>Die Besprechung „%1“ ist in einem anderen Corvalo-Fenster geöffnet. Eine Besprechung kann immer nur in einem Fenster geöffnet sein: Schließen Sie sie zuerst dort.</translation>
    </message>
</context>
<context>
    <name>MeterWindow</name>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>Läuft</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Angehalten</translation>
    </message>
    <message>
        <source>Nobody is speaking</source>
        <translation>Niemand spricht</translation>
    </message>
    <message>
        <source>%1 is speaking</source>
        <translation>%1 spricht</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>PlanFigures</name>
    <message>
        <source>Planned: no length known (the invitation gives none and the agenda has no budget)</source>
        <translation>Geplant: keine Dauer bekannt (die Einladung nennt keine, die Agenda hat kein Budget)</translation>
    </message>
    <message>
        <source>Planned: %1 a meeting of %2 minutes</source>
        <translation>Geplant: %1 für eine Besprechung von %2 Minuten</translation>
    </message>
    <message>
        <source>1 meeting, %1 person-hours, %2 a year</source>
        <translation>1 Besprechung, %1 Personenstunden, %2 im Jahr</translation>
    </message>
    <message>
        <source>%1 meetings, %2 person-hours, %3 a year</source>
        <translation>%1 Besprechungen, %2 Personenstunden, %3 im Jahr</translation>
    </message>
</context>
<context>
    <name>PlanPanel</name>
    <message>
        <source>Planned cost</source>
        <translation>Geplante Kosten</translation>
    </message>
</context>
<context>
    <name>Plugins</name>
    <message>
        <source>%1 is not available: the part of Corvalo that provides it (%2) is missing or cannot be loaded. Installing Corvalo again brings it back.</source>
        <translation>%1 ist nicht verfügbar: Der Teil von Corvalo, der diese Funktion bereitstellt (%2), fehlt oder kann nicht geladen werden. Wenn Sie Corvalo erneut installieren, ist er wieder da.</translation>
    </message>
</context>
<context>
    <name>Prompts</name>
    <message>
        <source>Confirm</source>
        <translation>Bestätigen</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
</context>
<context>
    <name>QtPrompts</name>
    <message>
        <source>Do&amp;n&apos;t Save</source>
        <translation>&amp;Nicht speichern</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>&amp;Copy Address</source>
        <translation>Adresse &amp;kopieren</translation>
    </message>
</context>
<context>
    <name>RateCard</name>
    <message>
        <source>The rate card %1 could not be used: %2</source>
        <translation>Die Stundensätze nach Rolle %1 konnten nicht verwendet werden: %2</translation>
    </message>
    <message>
        <source>Qt&apos;s SQLite driver is missing.</source>
        <translation>Der SQLite-Treiber von Qt fehlt.</translation>
    </message>
    <message>
        <source>it was written by a newer version of Corvalo and is left as it is.</source>
        <translation>Sie stammen von einer neueren Version von Corvalo und bleiben, wie sie sind.</translation>
    </message>
    <message>
        <source>Every role needs a name.</source>
        <translation>Jede Rolle braucht einen Namen.</translation>
    </message>
    <message>
        <source>The role name &quot;%1&quot; is longer than %2 characters.</source>
        <translation>Der Rollenname „%1“ ist länger als %2 Zeichen.</translation>
    </message>
    <message>
        <source>The hourly cost of &quot;%1&quot; must be a number from 0 to 1,000,000,000.</source>
        <translation>Der Stundensatz von „%1“ muss eine Zahl von 0 bis 1.000.000.000 sein.</translation>
    </message>
    <message>
        <source>The role &quot;%1&quot; is on the card twice.</source>
        <translation>Die Rolle „%1“ steht zweimal in der Liste.</translation>
    </message>
    <message>
        <source>The default role &quot;%1&quot; is not on the card.</source>
        <translation>Die Standardrolle „%1“ steht nicht in der Liste.</translation>
    </message>
    <message>
        <source>The rate card %1 is in use by another program. Corvalo reads it as soon as it is free.</source>
        <translation>Die Stundensätze nach Rolle %1 werden gerade von einem anderen Programm verwendet. Corvalo liest sie, sobald sie frei sind.</translation>
    </message>
</context>
<context>
    <name>RateCardDialog</name>
    <message>
        <source>Rate Card</source>
        <translation>Stundensätze nach Rolle</translation>
    </message>
    <message>
        <source>Roles and what an hour of each costs. Type a role into an attendee&apos;s hourly cost to take its cost from here.</source>
        <translation>Rollen und was eine Stunde jeder Rolle kostet. Tragen Sie bei einem Teilnehmer eine Rolle als Stundensatz ein, um den Betrag von hier zu nehmen.</translation>
    </message>
    <message>
        <source>Role</source>
        <translation>Rolle</translation>
    </message>
    <message>
        <source>Hourly Cost</source>
        <translation>Stundensatz</translation>
    </message>
    <message>
        <source>Roles</source>
        <translation>Rollen</translation>
    </message>
    <message>
        <source>&amp;Add Role</source>
        <translation>Rolle &amp;hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Remove Role</source>
        <translation>Rolle &amp;entfernen</translation>
    </message>
    <message>
        <source>&amp;Default role:</source>
        <translation>&amp;Standardrolle:</translation>
    </message>
    <message>
        <source>&amp;Show hourly costs</source>
        <translation>Stundensätze &amp;zeigen</translation>
    </message>
    <message>
        <source>Problem</source>
        <translation>Problem</translation>
    </message>
    <message>
        <source>no default role</source>
        <translation>keine Standardrolle</translation>
    </message>
    <message>
        <source>The hourly cost of &quot;%1&quot; is not a number.</source>
        <translation>Der Stundensatz von „%1“ ist keine Zahl.</translation>
    </message>
</context>
<context>
    <name>RecordGrid</name>
    <message>
        <source>Delete record?</source>
        <translation>Datensatz löschen?</translation>
    </message>
</context>
<context>
    <name>RecordNavigator</name>
    <message>
        <source>Add new record</source>
        <translation>Neuen Datensatz hinzufügen</translation>
    </message>
    <message>
        <source>Delete record</source>
        <translation>Datensatz löschen</translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation>Änderungen speichern</translation>
    </message>
    <message>
        <source>Cancel changes</source>
        <translation>Änderungen verwerfen</translation>
    </message>
    <message>
        <source>Delete record?</source>
        <translation>Datensatz löschen?</translation>
    </message>
</context>
<context>
    <name>RecordTable</name>
    <message>
        <source>Cannot load &quot;%1&quot;: %2</source>
        <translation>„%1“ kann nicht geladen werden: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not %2: %3</source>
        <translation>„%1“ ist keine %2: %3</translation>
    </message>
    <message>
        <source>the file is empty.</source>
        <translation>Die Datei ist leer.</translation>
    </message>
    <message>
        <source>the file is not a valid data packet (line %1: %2).</source>
        <translation>Die Datei ist kein gültiges Datenpaket (Zeile %1: %2).</translation>
    </message>
    <message>
        <source>the file is not a data packet.</source>
        <translation>Die Datei ist kein Datenpaket.</translation>
    </message>
    <message>
        <source>the file is not a data packet (its root element is &lt;%1&gt;).</source>
        <translation>Die Datei ist kein Datenpaket (ihr Wurzelelement ist &lt;%1&gt;).</translation>
    </message>
    <message>
        <source>the data packet has two field lists.</source>
        <translation>Das Datenpaket hat zwei Feldlisten.</translation>
    </message>
    <message>
        <source>the field list has a field without a name.</source>
        <translation>Die Feldliste enthält ein Feld ohne Namen.</translation>
    </message>
    <message>
        <source>the field list holds the field &apos;%1&apos; twice.</source>
        <translation>Die Feldliste enthält das Feld „%1“ zweimal.</translation>
    </message>
    <message>
        <source>the field &apos;%1&apos; holds nested data, which this program cannot keep.</source>
        <translation>Das Feld „%1“ enthält verschachtelte Daten, die dieses Programm nicht aufbewahren kann.</translation>
    </message>
    <message>
        <source>its field &apos;%1&apos; is of the type &apos;%2&apos;, not &apos;%3&apos;.</source>
        <translation>Das Feld „%1“ hat den Typ „%2“ statt „%3“.</translation>
    </message>
    <message>
        <source>it has no field &apos;%1&apos;.</source>
        <translation>Das Feld „%1“ fehlt.</translation>
    </message>
    <message>
        <source>row %1: %2 for the field &apos;%3&apos;.</source>
        <translation>Zeile %1: %2 im Feld „%3“.</translation>
    </message>
    <message>
        <source>the text is longer than %1 characters</source>
        <translation>der Text ist länger als %1 Zeichen</translation>
    </message>
    <message>
        <source>row %1 holds nested data, which this program cannot keep.</source>
        <translation>Zeile %1 enthält verschachtelte Daten, die dieses Programm nicht aufbewahren kann.</translation>
    </message>
    <message>
        <source>the data packet has two row sections.</source>
        <translation>Das Datenpaket hat zwei Zeilenabschnitte.</translation>
    </message>
    <message>
        <source>the data packet has no field list before its rows.</source>
        <translation>Das Datenpaket hat keine Feldliste vor seinen Zeilen.</translation>
    </message>
    <message>
        <source>the data packet has no field list.</source>
        <translation>Das Datenpaket hat keine Feldliste.</translation>
    </message>
    <message>
        <source>the data packet has no row data.</source>
        <translation>Das Datenpaket enthält keine Zeilendaten.</translation>
    </message>
    <message>
        <source>Cannot perform this operation on a closed dataset</source>
        <translation>Diese Operation ist bei einer geschlossenen Datenmenge nicht möglich.</translation>
    </message>
    <message>
        <source>Field &apos;%1&apos; not found</source>
        <translation>Feld „%1“ nicht gefunden</translation>
    </message>
    <message>
        <source>Index &apos;%1&apos; not found</source>
        <translation>Index „%1“ nicht gefunden</translation>
    </message>
    <message>
        <source>Cannot take the rows of %1: its fields differ from those of %2</source>
        <translation>Die Zeilen von %1 können nicht übernommen werden: Seine Felder unterscheiden sich von denen von %2</translation>
    </message>
    <message>
        <source>Field index out of range</source>
        <translation>Feldindex außerhalb des gültigen Bereichs</translation>
    </message>
    <message>
        <source>Field &apos;%1&apos; must have a value</source>
        <translation>Das Feld „%1“ muss einen Wert haben.</translation>
    </message>
    <message>
        <source>Cannot perform this operation on an empty dataset</source>
        <translation>Diese Operation ist bei einer leeren Datenmenge nicht möglich.</translation>
    </message>
    <message>
        <source>Dataset not in edit or insert mode</source>
        <translation>Die Datenmenge ist nicht im Bearbeitungs- oder Einfügemodus.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value</source>
        <translation>„%1“ ist keine gültige Gleitkommazahl</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>„%1“ ist keine gültige Ganzzahl</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid boolean value</source>
        <translation>„%1“ ist kein gültiger Wahrheitswert</translation>
    </message>
</context>
<context>
    <name>RunSummary</name>
    <message>
        <source>Summary of %1, %2</source>
        <translation>Zusammenfassung von %1, %2</translation>
    </message>
    <message>
        <source>Meeting summary, %1</source>
        <translation>Besprechungszusammenfassung, %1</translation>
    </message>
    <message>
        <source>Ran from %1 to %2: %3, %4</source>
        <translation>Lief von %1 bis %2: %3, %4</translation>
    </message>
    <message>
        <source>Ran from %1 to %2: %3</source>
        <translation>Lief von %1 bis %2: %3</translation>
    </message>
    <message>
        <source>Planned: %1, %2</source>
        <translation>Geplant: %1, %2</translation>
    </message>
    <message>
        <source>Actual: %1, %2</source>
        <translation>Tatsächlich: %1, %2</translation>
    </message>
    <message>
        <source>Planned: %1</source>
        <translation>Geplant: %1</translation>
    </message>
    <message>
        <source>Actual: %1</source>
        <translation>Tatsächlich: %1</translation>
    </message>
    <message>
        <source>No item ran over its budget.</source>
        <translation>Kein Punkt hat seine Vorgabe überschritten.</translation>
    </message>
    <message>
        <source>Over budget:</source>
        <translation>Über der Vorgabe:</translation>
    </message>
    <message>
        <source>  %1. %2: %3 over, %4</source>
        <translation>  %1. %2: %3 darüber, %4</translation>
    </message>
    <message>
        <source>  %1. %2: %3 over</source>
        <translation>  %1. %2: %3 darüber</translation>
    </message>
    <message>
        <source>Most expensive item: %1. %2, %3</source>
        <translation>Teuerster Punkt: %1. %2, %3</translation>
    </message>
    <message>
        <source>Speaking time:</source>
        <translation>Redezeit:</translation>
    </message>
    <message>
        <source>  %1: %2 (%3), turns: %4</source>
        <translation>  %1: %2 (%3), Wortmeldungen: %4</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>Kosten</translation>
    </message>
    <message>
        <source>Planned</source>
        <translation>Geplant</translation>
    </message>
    <message>
        <source>Actual</source>
        <translation>Ist</translation>
    </message>
    <message>
        <source>Over budget</source>
        <translation>Über der Vorgabe</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Punkt</translation>
    </message>
    <message>
        <source>Time over</source>
        <translation>Zeit darüber</translation>
    </message>
    <message>
        <source>Its cost</source>
        <translation>Ihre Kosten</translation>
    </message>
    <message>
        <source>Speaking time</source>
        <translation>Redezeit</translation>
    </message>
    <message>
        <source>Attendee</source>
        <translation>Teilnehmer</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Anteil</translation>
    </message>
    <message>
        <source>Turns</source>
        <translation>Wortmeldungen</translation>
    </message>
</context>
<context>
    <name>SalaryDialog</name>
    <message>
        <source>Type the salary.</source>
        <translation>Geben Sie das Gehalt ein.</translation>
    </message>
    <message>
        <source>The salary must be a number.</source>
        <translation>Das Gehalt muss eine Zahl sein.</translation>
    </message>
    <message>
        <source>The salary cannot be negative.</source>
        <translation>Das Gehalt darf nicht negativ sein.</translation>
    </message>
    <message>
        <source>The salary is too large.</source>
        <translation>Das Gehalt ist zu groß.</translation>
    </message>
    <message>
        <source>The working hours per week must be a number.</source>
        <translation>Die Arbeitsstunden pro Woche müssen eine Zahl sein.</translation>
    </message>
    <message>
        <source>The working hours per week must be more than zero.</source>
        <translation>Die Arbeitsstunden pro Woche müssen größer als null sein.</translation>
    </message>
    <message>
        <source>A week has no more than 168 hours.</source>
        <translation>Eine Woche hat nicht mehr als 168 Stunden.</translation>
    </message>
    <message>
        <source>The working weeks per year must be a number.</source>
        <translation>Die Arbeitswochen pro Jahr müssen eine Zahl sein.</translation>
    </message>
    <message>
        <source>The working weeks per year must be more than zero.</source>
        <translation>Die Arbeitswochen pro Jahr müssen größer als null sein.</translation>
    </message>
    <message>
        <source>A year has no more than 53 weeks.</source>
        <translation>Ein Jahr hat nicht mehr als 53 Wochen.</translation>
    </message>
    <message>
        <source>The on-costs must be a number of per cent.</source>
        <translation>Die Lohnnebenkosten müssen eine Prozentzahl sein.</translation>
    </message>
    <message>
        <source>The on-costs cannot be negative.</source>
        <translation>Die Lohnnebenkosten dürfen nicht negativ sein.</translation>
    </message>
    <message>
        <source>The on-costs cannot be more than 1000 %.</source>
        <translation>Die Lohnnebenkosten dürfen nicht mehr als 1000 % betragen.</translation>
    </message>
    <message>
        <source>The hourly cost would be too large.</source>
        <translation>Der Stundensatz wäre zu groß.</translation>
    </message>
    <message>
        <source>Hourly Cost from Salary</source>
        <translation>Stundensatz aus Gehalt</translation>
    </message>
    <message>
        <source>per year</source>
        <translation>pro Jahr</translation>
    </message>
    <message>
        <source>per month</source>
        <translation>pro Monat</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Salary:</source>
        <translation>&amp;Gehalt:</translation>
    </message>
    <message>
        <source>Salary period</source>
        <translation>Gehaltszeitraum</translation>
    </message>
    <message>
        <source>Working &amp;hours per week:</source>
        <translation>Arbeits&amp;stunden pro Woche:</translation>
    </message>
    <message>
        <source>Working &amp;weeks per year:</source>
        <translation>Arbeits&amp;wochen pro Jahr:</translation>
    </message>
    <message>
        <source>&amp;On-costs (%):</source>
        <translation>&amp;Lohnnebenkosten (%):</translation>
    </message>
    <message>
        <source>Hourly cost:</source>
        <translation>Stundensatz:</translation>
    </message>
    <message>
        <source>no figure</source>
        <translation>kein Wert</translation>
    </message>
    <message>
        <source>hidden</source>
        <translation>verborgen</translation>
    </message>
</context>
<context>
    <name>Shell</name>
    <message>
        <source>Web Page</source>
        <translation>Webseite</translation>
    </message>
    <message>
        <source>Corvalo could not open a web browser. To visit the page, copy its address into your browser:</source>
        <translation>Corvalo konnte keinen Webbrowser öffnen. Um die Seite zu besuchen, kopieren Sie ihre Adresse in Ihren Browser:</translation>
    </message>
</context>
<context>
    <name>SimpleMeterWindow</name>
    <message>
        <source>Time:</source>
        <translation>Zeit:</translation>
    </message>
    <message>
        <source>Cost:</source>
        <translation>Kosten:</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
</context>
<context>
    <name>SoundCuePlayer</name>
    <message>
        <source>Playing sound cues</source>
        <translation>Das Abspielen der Tonsignale</translation>
    </message>
</context>
<context>
    <name>SpeakerStrip</name>
    <message>
        <source>Speaking time</source>
        <translation>Redezeit</translation>
    </message>
    <message>
        <source>%1 is speaking.</source>
        <translation>%1 spricht.</translation>
    </message>
    <message>
        <source>Nobody is speaking.</source>
        <translation>Niemand spricht.</translation>
    </message>
    <message>
        <source>Attendees: %1</source>
        <translation>Teilnehmer: %1</translation>
    </message>
</context>
<context>
    <name>SummaryWindow</name>
    <message>
        <source>Meeting Summary</source>
        <translation>Besprechungszusammenfassung</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Zusammenfassung</translation>
    </message>
    <message>
        <source>Copy as &amp;Text</source>
        <translation>Als &amp;Text kopieren</translation>
    </message>
    <message>
        <source>Copy as &amp;Markdown</source>
        <translation>Als &amp;Markdown kopieren</translation>
    </message>
    <message>
        <source>Save as &amp;PDF...</source>
        <translation>Als &amp;PDF speichern...</translation>
    </message>
    <message>
        <source>Send by M&amp;ail...</source>
        <translation>Per M&amp;ail senden...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)|*.pdf</source>
        <translation>PDF-Dateien (*.pdf)|*.pdf</translation>
    </message>
    <message>
        <source>The summary could not be made into a PDF.</source>
        <translation>Aus der Zusammenfassung ließ sich kein PDF machen.</translation>
    </message>
    <message>
        <source>No mail program could be opened for the summary. Copy as Text puts it on the clipboard, to paste into any mail.</source>
        <translation>Für die Zusammenfassung ließ sich kein Mailprogramm öffnen. „Als Text kopieren“ legt sie in die Zwischenablage, zum Einfügen in jede Mail.</translation>
    </message>
</context>
<context>
    <name>TotalsPanel</name>
    <message>
        <source>Time:</source>
        <translation>Zeit:</translation>
    </message>
    <message>
        <source>Cost:</source>
        <translation>Kosten:</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>Auf &amp;null</translation>
    </message>
    <message>
        <source>Reset Time and Cost to zero</source>
        <translation>Zeit und Kosten auf null setzen</translation>
    </message>
</context>
<context>
    <name>WholeFile</name>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>Die Datei „%1“ kann nicht angelegt werden. %2</translation>
    </message>
    <message>
        <source>Cannot write file &quot;%1&quot;. %2</source>
        <translation>Die Datei „%1“ kann nicht geschrieben werden. %2</translation>
    </message>
</context>
</TS>
