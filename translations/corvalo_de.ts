<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>DBGrid</name>
    <message>
        <source>Delete record?</source>
        <translation>Datensatz löschen?</translation>
    </message>
</context>
<context>
    <name>DBNavigator</name>
    <message>
        <source>First record</source>
        <translation>Erster Datensatz</translation>
    </message>
    <message>
        <source>Prior record</source>
        <translation>Vorheriger Datensatz</translation>
    </message>
    <message>
        <source>Next record</source>
        <translation>Nächster Datensatz</translation>
    </message>
    <message>
        <source>Last record</source>
        <translation>Letzter Datensatz</translation>
    </message>
    <message>
        <source>Add new record</source>
        <translation>Neuen Datensatz hinzufügen</translation>
    </message>
    <message>
        <source>Delete record</source>
        <translation>Datensatz löschen</translation>
    </message>
    <message>
        <source>Edit record</source>
        <translation>Datensatz bearbeiten</translation>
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
        <source>Refresh data</source>
        <translation>Daten aktualisieren</translation>
    </message>
    <message>
        <source>Delete record?</source>
        <translation>Datensatz löschen?</translation>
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
    <name>MeetingFileSet</name>
    <message>
        <source>The file name &quot;%1&quot; cannot hold a meeting: a meeting&apos;s name must not end in &quot;1&quot; or &quot;2&quot;, which name its agenda and totals files.</source>
        <translation>Der Dateiname „%1“ kann keine Besprechung aufnehmen: Der Name einer Besprechung darf nicht auf „1“ oder „2“ enden, denn diese Endungen benennen ihre Agenda- und Summendateien.</translation>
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
    <name>TAboutForm</name>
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
    <name>TDispForm</name>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Cost:</source>
        <translation>Kosten:</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>Zeit:</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
</context>
<context>
    <name>TDispFormB</name>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Weiter</translation>
    </message>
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
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Total: %1  (%2)</source>
        <translation>Summe: %1  (%2)</translation>
    </message>
    <message>
        <source>Delete all agenda items?</source>
        <translation>Alle Agendapunkte löschen?</translation>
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
        <source>Reset times and cost to zero?</source>
        <translation>Zeiten und Kosten auf null setzen?</translation>
    </message>
    <message>
        <source>Attendees</source>
        <translation>Teilnehmer</translation>
    </message>
    <message>
        <source>Agenda</source>
        <translation>Agenda</translation>
    </message>
    <message>
        <source>Professor Quellmar&apos;s Corvalo</source>
        <translation>Professor Quellmars Corvalo</translation>
    </message>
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
        <source>Time:</source>
        <translation>Zeit:</translation>
    </message>
    <message>
        <source>Cost:</source>
        <translation>Kosten:</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Auf null</translation>
    </message>
    <message>
        <source>Reset Time and Cost to zero</source>
        <translation>Zeit und Kosten auf null setzen</translation>
    </message>
    <message>
        <source>Currency symbol</source>
        <translation>Währungssymbol</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Use Agenda</source>
        <translation>Mit Agenda</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Keiner</translation>
    </message>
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
        <source>Clear Agenda</source>
        <translation>Agenda leeren</translation>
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
    <message>
        <source>Corvalo Files (*.kq)|*.kq</source>
        <translation>Corvalo-Dateien (*.kq)|*.kq</translation>
    </message>
    <message>
        <source>Save new file?</source>
        <translation>Neue Datei speichern?</translation>
    </message>
    <message>
        <source>Corvalo - *New file*</source>
        <translation>Corvalo - *Neue Datei*</translation>
    </message>
</context>
<context>
    <name>Table</name>
    <message>
        <source>Cannot perform this operation on a closed dataset</source>
        <translation>Diese Operation ist bei einer geschlossenen Datenmenge nicht möglich.</translation>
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
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>Die Datei „%1“ kann nicht geöffnet werden. %2</translation>
    </message>
    <message>
        <source>Cannot read file &quot;%1&quot;. %2</source>
        <translation>Die Datei „%1“ kann nicht gelesen werden. %2</translation>
    </message>
    <message>
        <source>Cannot load &quot;%1&quot;: %2</source>
        <translation>„%1“ kann nicht geladen werden: %2</translation>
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
        <source>the data packet has two row sections.</source>
        <translation>Das Datenpaket hat zwei Zeilenabschnitte.</translation>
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
        <source>the data packet has no field list.</source>
        <translation>Das Datenpaket hat keine Feldliste.</translation>
    </message>
    <message>
        <source>the data packet has no row data.</source>
        <translation>Das Datenpaket enthält keine Zeilendaten.</translation>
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
</context>
<context>
    <name>TotalsFile</name>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>Die Datei „%1“ kann nicht geöffnet werden. %2</translation>
    </message>
    <message>
        <source>Cannot read file &quot;%1&quot;. %2</source>
        <translation>Die Datei „%1“ kann nicht gelesen werden. %2</translation>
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
