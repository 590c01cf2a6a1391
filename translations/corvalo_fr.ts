<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Version %1.%2</source>
        <translation>Version %1.%2</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos de Corvalo</translation>
    </message>
    <message>
        <source>Professor Quellmar&apos;s</source>
        <translation>Professor Quellmar&apos;s</translation>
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
        <translation>un ordre du jour</translation>
    </message>
</context>
<context>
    <name>AgendaExporter</name>
    <message>
        <source>Comma-separated (*.csv)|*.csv|Tab-delimited text (*.txt)|*.txt</source>
        <translation>Valeurs séparées par des virgules (*.csv)|*.csv|Texte séparé par des tabulations (*.txt)|*.txt</translation>
    </message>
    <message>
        <source>The Agenda data has been exported</source>
        <translation>Les données de l&apos;ordre du jour ont été exportées.</translation>
    </message>
    <message>
        <source>The Agenda data has been copied to the Clipboard</source>
        <translation>Les données de l&apos;ordre du jour ont été copiées dans le presse-papiers.</translation>
    </message>
</context>
<context>
    <name>AgendaMeterWindow</name>
    <message>
        <source>Stop</source>
        <translation>Arrêt</translation>
    </message>
    <message>
        <source>Agenda</source>
        <translation>Ordre du jour</translation>
    </message>
    <message>
        <source>Actual</source>
        <translation>Réel</translation>
    </message>
    <message>
        <source>Budget</source>
        <translation>Prévu</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>Durée&#xa0;:</translation>
    </message>
    <message>
        <source>Cost:</source>
        <translation>Coût&#xa0;:</translation>
    </message>
    <message>
        <source>Please click on a row which is not empty to start running the timer.</source>
        <translation>Veuillez cliquer sur une ligne non vide pour lancer le chronomètre.</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Point</translation>
    </message>
    <message>
        <source>Agenda item</source>
        <translation>Point de l&apos;ordre du jour</translation>
    </message>
    <message>
        <source>Budgeted time</source>
        <translation>Durée prévue</translation>
    </message>
    <message>
        <source>Actual time</source>
        <translation>Durée réelle</translation>
    </message>
    <message>
        <source>Budgeted cost</source>
        <translation>Coût prévu</translation>
    </message>
    <message>
        <source>Actual cost</source>
        <translation>Coût réel</translation>
    </message>
    <message>
        <source>There are no Agenda items.<byte value="xd"/><byte value="xd"/>Please enter at least one agenda item before starting the timer.</source>
        <translation>L&apos;ordre du jour ne contient aucun point.<byte value="xd"/><byte value="xd"/>Veuillez saisir au moins un point avant de lancer le chronomètre.</translation>
    </message>
    <message>
        <source>The agenda has %1 items. The meter can time at most %2 items.<byte value="xd"/><byte value="xd"/>Please shorten the agenda before starting the timer.</source>
        <translation>L&apos;ordre du jour compte %1 points. Le compteur peut en chronométrer au plus %2.<byte value="xd"/><byte value="xd"/>Veuillez raccourcir l&apos;ordre du jour avant de lancer le chronomètre.</translation>
    </message>
    <message>
        <source>You already have %1 on the simple timer.<byte value="xd"/><byte value="xd"/>Would you like to add this to the first agenda item?</source>
        <translation>Le compteur simple indique déjà %1.<byte value="xd"/><byte value="xd"/>Voulez-vous ajouter ce temps au premier point de l&apos;ordre du jour&#xa0;?</translation>
    </message>
    <message>
        <source>%1 is near its budget</source>
        <translation>%1 approche de son budget</translation>
    </message>
    <message>
        <source>%1 is over its budget</source>
        <translation>%1 dépasse son budget</translation>
    </message>
    <message>
        <source>Item %1 of %2: %3</source>
        <translation>Point %1 sur %2 : %3</translation>
    </message>
    <message>
        <source>Projected end</source>
        <translation>Fin prévue</translation>
    </message>
    <message>
        <source>Ends at %1 (planned %2)</source>
        <translation>Fin à %1 (prévue %2)</translation>
    </message>
    <message>
        <source>Ends at %1 (planned %2) · %3</source>
        <translation>Fin à %1 (prévue %2) · %3</translation>
    </message>
    <message>
        <source>Ends at %1</source>
        <translation>Fin à %1</translation>
    </message>
    <message>
        <source>Ends at %1 · %2</source>
        <translation>Fin à %1 · %2</translation>
    </message>
</context>
<context>
    <name>AgendaPage</name>
    <message>
        <source>No</source>
        <translation>N°</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Point</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minutes</translation>
    </message>
    <message>
        <source>Agenda</source>
        <translation>Ordre du jour</translation>
    </message>
    <message>
        <source>He&amp;lp</source>
        <translation>A&amp;ide</translation>
    </message>
    <message>
        <source>&amp;Clear Agenda</source>
        <translation>Tout &amp;effacer</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Démarrer</translation>
    </message>
    <message>
        <source>Total: %1  (%2)</source>
        <translation>Total&#xa0;: %1  (%2)</translation>
    </message>
    <message>
        <source>Delete all agenda items?</source>
        <translation>Supprimer tous les points de l&apos;ordre du jour&#xa0;?</translation>
    </message>
</context>
<context>
    <name>AttendeeList</name>
    <message>
        <source>an attendee list</source>
        <translation>une liste de participants</translation>
    </message>
    <message>
        <source>hidden</source>
        <translation>masqué</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is neither an hourly cost nor a role of the rate card</source>
        <translation>« %1 » n&apos;est ni un coût horaire ni un rôle des coûts par rôle</translation>
    </message>
    <message>
        <source>Role: %1</source>
        <translation>Rôle : %1</translation>
    </message>
    <message>
        <source>Role: %1, %2 an hour</source>
        <translation>Rôle : %1, %2 de l&apos;heure</translation>
    </message>
</context>
<context>
    <name>AttendeesPage</name>
    <message>
        <source>Attendee</source>
        <translation>Participant</translation>
    </message>
    <message>
        <source>Hourly Cost</source>
        <translation>Coût horaire</translation>
    </message>
    <message>
        <source>Present</source>
        <translation>Présent</translation>
    </message>
    <message>
        <source>Attendees</source>
        <translation>Participants</translation>
    </message>
    <message>
        <source>Currenc&amp;y symbol</source>
        <translation>&amp;Symbole monétaire</translation>
    </message>
    <message>
        <source>He&amp;lp</source>
        <translation>A&amp;ide</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Use Agenda</source>
        <translation>Ordre du &amp;jour</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Démarrer</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>&amp;Tous</translation>
    </message>
    <message>
        <source>&amp;Clear All</source>
        <translation>Aucu&amp;n</translation>
    </message>
</context>
<context>
    <name>CorvaloApp</name>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>1 meeting run could not be added to the meeting history, nor kept for the next start:

%1

It will be lost unless you export it to a file.</source>
        <translation>1 séance n&apos;a pu être ni ajoutée à l&apos;historique des réunions ni conservée pour le prochain démarrage&#xa0;:

%1

Elle sera perdue si vous ne l&apos;exportez pas dans un fichier.</translation>
    </message>
    <message>
        <source>%1 meeting runs could not be added to the meeting history, nor kept for the next start:

%2

They will be lost unless you export them to a file.</source>
        <translation>%1 séances n&apos;ont pu être ni ajoutées à l&apos;historique des réunions ni conservées pour le prochain démarrage&#xa0;:

%2

Elles seront perdues si vous ne les exportez pas dans un fichier.</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>Exporter...</translation>
    </message>
    <message>
        <source>Lose Them</source>
        <translation>Les abandonner</translation>
    </message>
</context>
<context>
    <name>HelpViewer</name>
    <message>
        <source>Corvalo Help</source>
        <translation>Aide de Corvalo</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Sommaire</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Suivant</translation>
    </message>
</context>
<context>
    <name>HistoryStore</name>
    <message>
        <source>The meeting history %1 could not be opened: %2</source>
        <translation>Impossible d&apos;ouvrir l&apos;historique des réunions %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>The meeting history %1 could not be read: %2</source>
        <translation>Impossible de lire l&apos;historique des réunions %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>The meeting history %1 could not be written: %2</source>
        <translation>Impossible d&apos;écrire l&apos;historique des réunions %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>The meeting history %1 could not be brought up to date: %2</source>
        <translation>Impossible de mettre à jour l&apos;historique des réunions %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>The meeting history cannot be kept: Qt&apos;s SQLite driver is missing.</source>
        <translation>L&apos;historique des réunions ne peut pas être tenu&#xa0;: le pilote SQLite de Qt est absent.</translation>
    </message>
    <message>
        <source>The meeting history %1 was written by a newer version of Corvalo and is left as it is.</source>
        <translation>L&apos;historique des réunions %1 a été écrit par une version plus récente de Corvalo et reste tel quel.</translation>
    </message>
    <message>
        <source>The meeting history %1 is damaged and could not be moved aside.</source>
        <translation>L&apos;historique des réunions %1 est endommagé et n&apos;a pas pu être mis de côté.</translation>
    </message>
    <message>
        <source>the disk is full.</source>
        <translation>le disque est plein.</translation>
    </message>
    <message>
        <source>The meeting history %1 is damaged.</source>
        <translation>L&apos;historique des réunions %1 est endommagé.</translation>
    </message>
</context>
<context>
    <name>HistoryWindow</name>
    <message>
        <source>(unsaved meeting)</source>
        <translation>(réunion non enregistrée)</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Début</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>Meeting</source>
        <translation>Réunion</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Durée</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>Coût</translation>
    </message>
    <message>
        <source>Cost per Hour</source>
        <translation>Coût horaire</translation>
    </message>
    <message>
        <source>Attendees</source>
        <translation>Participants</translation>
    </message>
    <message>
        <source>Agenda Items</source>
        <translation>Points de l&apos;ordre du jour</translation>
    </message>
    <message>
        <source>Meeting History</source>
        <translation>Historique des réunions</translation>
    </message>
    <message>
        <source>Meeting file</source>
        <translation>Fichier de réunion</translation>
    </message>
    <message>
        <source>From date</source>
        <translation>Date de début</translation>
    </message>
    <message>
        <source>To date</source>
        <translation>Date de fin</translation>
    </message>
    <message>
        <source>&amp;Meeting:</source>
        <translation>&amp;Réunion&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;From:</source>
        <translation>&amp;Du&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;To:</source>
        <translation>A&amp;u&#xa0;:</translation>
    </message>
    <message>
        <source>Runs</source>
        <translation>Séances</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Période</translation>
    </message>
    <message>
        <source>Sums per week</source>
        <translation>Totaux par semaine</translation>
    </message>
    <message>
        <source>Sums per month</source>
        <translation>Totaux par mois</translation>
    </message>
    <message>
        <source>Per &amp;Week</source>
        <translation>Par se&amp;maine</translation>
    </message>
    <message>
        <source>Per Mo&amp;nth</source>
        <translation>Par m&amp;ois</translation>
    </message>
    <message>
        <source>Budget against actual per item</source>
        <translation>Prévu et réel par point</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>&amp;Exporter...</translation>
    </message>
    <message>
        <source>&amp;Delete Run...</source>
        <translation>&amp;Supprimer la séance...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>All meetings</source>
        <translation>Toutes les réunions</translation>
    </message>
    <message>
        <source>1 run</source>
        <translation>1 séance</translation>
    </message>
    <message>
        <source>%1 runs</source>
        <translation>%1 séances</translation>
    </message>
    <message>
        <source>Week %1, %2</source>
        <translation>Semaine %1, %2</translation>
    </message>
    <message>
        <source>Select an agenda run to see budget against actual per item</source>
        <translation>Choisissez une séance avec ordre du jour pour voir le prévu et le réel par point</translation>
    </message>
    <message>
        <source>Budget against actual cost per item</source>
        <translation>Coût prévu et coût réel par point</translation>
    </message>
    <message>
        <source>Budget</source>
        <translation>Prévu</translation>
    </message>
    <message>
        <source>Actual</source>
        <translation>Réel</translation>
    </message>
    <message>
        <source>The meeting history has been exported</source>
        <translation>L&apos;historique des réunions a été exporté</translation>
    </message>
    <message>
        <source>Delete the run of %1 (%2, %3) from the meeting history?</source>
        <translation>Supprimer la séance du %1 (%2, %3) de l&apos;historique des réunions&#xa0;?</translation>
    </message>
    <message>
        <source>Comma-separated (*.csv)|*.csv|Tab-delimited text (*.txt)|*.txt</source>
        <translation>Valeurs séparées par des virgules (*.csv)|*.csv|Texte séparé par des tabulations (*.txt)|*.txt</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>Devise</translation>
    </message>
    <message>
        <source>Cost (%1)</source>
        <translation>Coût (%1)</translation>
    </message>
    <message>
        <source>Cost per week or month</source>
        <translation>Coût par semaine ou par mois</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <extracomment>A range of dates: from %1 to %2.</extracomment>
        <translation>du %1 au %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>The meeting&apos;s name, then the period of its total.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1: no meetings</source>
        <translation>%1 : aucune réunion</translation>
    </message>
    <message>
        <source>%1: %2 meeting, %3, %4</source>
        <translation>%1 : %2 réunion, %3, %4</translation>
    </message>
    <message>
        <source>%1: %2 meetings, %3, %4</source>
        <translation>%1 : %2 réunions, %3, %4</translation>
    </message>
    <message>
        <source>No runs to show</source>
        <translation>Aucune séance à afficher</translation>
    </message>
    <message>
        <source>Cost per week</source>
        <translation>Coût par semaine</translation>
    </message>
    <message>
        <source>Cost per month</source>
        <translation>Coût par mois</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>%1
Budget: %2
Actual: %3</source>
        <translation>%1
Prévu : %2
Réel : %3</translation>
    </message>
    <message>
        <source>Planned</source>
        <translation>Prévu</translation>
    </message>
    <message>
        <source>%1 (%2 runs)</source>
        <translation>%1 (%2 séances)</translation>
    </message>
    <message>
        <source>Another program is using the meeting history. Corvalo reads it again in a moment.</source>
        <translation>Un autre programme utilise l&apos;historique des réunions. Corvalo le relit dans un instant.</translation>
    </message>
    <message>
        <source>Drawing the charts</source>
        <translation>Le tracé des graphiques</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Speaking Time: %1</source>
        <translation>Temps de parole : %1</translation>
    </message>
    <message>
        <source>Turns: %1</source>
        <translation>Interventions : %1</translation>
    </message>
    <message>
        <source>Speaking time of the selected run</source>
        <translation>Temps de parole de la séance sélectionnée</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Part</translation>
    </message>
    <message>
        <source>Turns</source>
        <translation>Interventions</translation>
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
        <translation>Impossible d&apos;ouvrir le fichier «&#xa0;%1&#xa0;». %2</translation>
    </message>
    <message>
        <source>It is a link, not a file.</source>
        <translation>C&apos;est un lien, pas un fichier.</translation>
    </message>
    <message>
        <source>It is a folder, not a file.</source>
        <translation>C&apos;est un dossier, pas un fichier.</translation>
    </message>
    <message>
        <source>It is a named pipe, not a file.</source>
        <translation>C&apos;est un tube nommé, pas un fichier.</translation>
    </message>
    <message>
        <source>It is a device, not a file.</source>
        <translation>C&apos;est un périphérique, pas un fichier.</translation>
    </message>
    <message>
        <source>It is a socket, not a file.</source>
        <translation>C&apos;est un socket, pas un fichier.</translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation>Ce n&apos;est pas un fichier ordinaire.</translation>
    </message>
    <message>
        <source>The file is too large (%1; at most %2).</source>
        <translation>Le fichier est trop volumineux (%1&#xa0;; au plus %2).</translation>
    </message>
    <message>
        <source>Cannot read file &quot;%1&quot;. %2</source>
        <translation>Impossible de lire le fichier «&#xa0;%1&#xa0;». %2</translation>
    </message>
</context>
<context>
    <name>Invitation</name>
    <message>
        <source>Cannot import &quot;%1&quot;: %2</source>
        <translation>Impossible d&apos;importer « %1 » : %2</translation>
    </message>
    <message>
        <source>the file is larger than 4 MB.</source>
        <translation>le fichier dépasse 4 Mo.</translation>
    </message>
    <message>
        <source>it is not a calendar file.</source>
        <translation>ce n&apos;est pas un fichier de calendrier.</translation>
    </message>
    <message>
        <source>it holds no meeting.</source>
        <translation>il ne contient aucune réunion.</translation>
    </message>
    <message>
        <source>the meeting &quot;%1&quot; has no start.</source>
        <translation>la réunion « %1 » n&apos;a pas de début.</translation>
    </message>
    <message>
        <source>the meeting &quot;%1&quot; has no valid start.</source>
        <translation>la réunion « %1 » n&apos;a pas de début valable.</translation>
    </message>
    <message>
        <source>the meeting &quot;%1&quot; has more than %2 attendees.</source>
        <translation>la réunion « %1 » a plus de %2 participants.</translation>
    </message>
    <message>
        <source>the meeting &quot;%1&quot; recurs more than %2 times.</source>
        <translation>la réunion « %1 » se répète plus de %2 fois.</translation>
    </message>
    <message>
        <source>the meeting &quot;%1&quot; has a repeat rule that cannot be read.</source>
        <translation>la réunion « %1 » a une règle de répétition illisible.</translation>
    </message>
    <message>
        <source>Chair</source>
        <translation>Présidence</translation>
    </message>
    <message>
        <source>Optional</source>
        <translation>Facultatif</translation>
    </message>
    <message>
        <source>For information</source>
        <translation>Pour information</translation>
    </message>
    <message>
        <source>Required</source>
        <translation>Requis</translation>
    </message>
    <message>
        <source>line %1 (%2) is longer than %3 KB.</source>
        <translation>la ligne %1 (%2) dépasse %3 Ko.</translation>
    </message>
    <message>
        <source>its parts are nested more than %1 deep.</source>
        <translation>ses parties sont imbriquées sur plus de %1 niveaux.</translation>
    </message>
    <message>
        <source>it holds more than %1 events.</source>
        <translation>il contient plus de %1 événements.</translation>
    </message>
    <message>
        <source>the %1 line of the meeting &quot;%2&quot; cannot be read (%3).</source>
        <translation>la ligne %1 de la réunion « %2 » est illisible (%3).</translation>
    </message>
    <message>
        <source>the %1 line of a time zone cannot be read (%2).</source>
        <translation>la ligne %1 d&apos;un fuseau horaire est illisible (%2).</translation>
    </message>
    <message>
        <source>The time zone &quot;%1&quot; is not known; its times were taken as this computer&apos;s time.</source>
        <translation>Le fuseau horaire « %1 » est inconnu ; ses heures ont été prises comme celles de cet ordinateur.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; may be a group or a list; it is counted as one person.</source>
        <translation>« %1 » est peut-être un groupe ou une liste ; il compte pour une personne.</translation>
    </message>
    <message>
        <source>its meetings recur more than %1 times together.</source>
        <translation>ses réunions se répètent plus de %1 fois en tout.</translation>
    </message>
    <message>
        <source>the meeting &quot;%1&quot; repeats by the second, or by the minute or hour on chosen days of the year; such a rule is not read.</source>
        <translation>la réunion « %1 » se répète chaque seconde, ou chaque minute ou heure certains jours de l&apos;année ; une telle règle n&apos;est pas lue.</translation>
    </message>
    <message>
        <source>The repeat rule of &quot;%1&quot; matches no day; it has no meetings.</source>
        <translation>La règle de répétition de « %1 » ne tombe sur aucun jour ; elle n&apos;a pas de réunion.</translation>
    </message>
    <message>
        <source>Importing invitations</source>
        <translation>L’importation d’invitations</translation>
    </message>
</context>
<context>
    <name>InvitationDialog</name>
    <message>
        <source>Import Invitation</source>
        <translation>Importer une invitation</translation>
    </message>
    <message>
        <source>&amp;Meeting:</source>
        <translation>&amp;Réunion :</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>untitled</source>
        <translation>sans titre</translation>
    </message>
    <message>
        <source>Present</source>
        <translation>Présent</translation>
    </message>
    <message>
        <source>Attendee</source>
        <translation>Participant</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>Courriel</translation>
    </message>
    <message>
        <source>Invited as</source>
        <translation>Invité comme</translation>
    </message>
    <message>
        <source>Reply</source>
        <translation>Réponse</translation>
    </message>
    <message>
        <source>Role</source>
        <translation>Rôle</translation>
    </message>
    <message>
        <source>Invited attendees</source>
        <translation>Participants invités</translation>
    </message>
    <message>
        <source>&amp;Add Attendees</source>
        <translation>&amp;Ajouter les participants</translation>
    </message>
    <message>
        <source>Organizer</source>
        <translation>Organisateur</translation>
    </message>
    <message>
        <source>Accepted</source>
        <translation>Accepté</translation>
    </message>
    <message>
        <source>Declined</source>
        <translation>Refusé</translation>
    </message>
    <message>
        <source>Tentative</source>
        <translation>Provisoire</translation>
    </message>
    <message>
        <source>Delegated</source>
        <translation>Délégué</translation>
    </message>
    <message>
        <source>No reply yet</source>
        <translation>Pas encore de réponse</translation>
    </message>
    <message>
        <source>First meeting %1, 1 minute.</source>
        <translation>Première réunion %1, 1 minute.</translation>
    </message>
    <message>
        <source>First meeting %1, %2 minutes.</source>
        <translation>Première réunion %1, %2 minutes.</translation>
    </message>
    <message>
        <source>The roles have no hourly costs yet: give them their costs on the rate card.</source>
        <translation>Les rôles n&apos;ont pas encore de coût horaire : donnez-les dans Coûts par rôle.</translation>
    </message>
    <message>
        <source>&amp;Rate Card...</source>
        <translation>&amp;Coûts par rôle...</translation>
    </message>
</context>
<context>
    <name>InvitationImporter</name>
    <message>
        <source>Calendar Invitations (*.ics)|*.ics|All Files (*)|*</source>
        <translation>Invitations de calendrier (*.ics)|*.ics|Tous les fichiers (*)|*</translation>
    </message>
    <message>
        <source>Reading &quot;%1&quot;...</source>
        <translation>Lecture de « %1 »...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Import Invitation</source>
        <translation>Importer une invitation</translation>
    </message>
    <message>
        <source>Reading the invitation</source>
        <translation>Lecture de l&apos;invitation</translation>
    </message>
</context>
<context>
    <name>LiveLabels</name>
    <message>
        <source>Time</source>
        <translation>Durée</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>Coût</translation>
    </message>
    <message>
        <source>Actual</source>
        <translation>Réel</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>En cours</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>En pause</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Arrêté</translation>
    </message>
    <message>
        <source>Item %1 of %2</source>
        <translation>Point %1 sur %2</translation>
    </message>
    <message>
        <source>Near its budget</source>
        <translation>Proche de son budget</translation>
    </message>
    <message>
        <source>Over its budget</source>
        <translation>Au-delà de son budget</translation>
    </message>
    <message>
        <source>Waiting for the meter...</source>
        <translation>En attente du compteur...</translation>
    </message>
    <message>
        <source>Budget (h:mm)</source>
        <translation>Prévu (h:mm)</translation>
    </message>
    <message>
        <source>The meter is no longer shared.</source>
        <translation>Le compteur n’est plus partagé.</translation>
    </message>
    <message>
        <source>Speaking time</source>
        <translation>Temps de parole</translation>
    </message>
    <message>
        <source>Ends at %1</source>
        <translation>Fin à %1</translation>
    </message>
    <message>
        <source>Ends at %1 · %2</source>
        <translation>Fin à %1 · %2</translation>
    </message>
    <message>
        <source>Summary of the last run</source>
        <translation>Résumé de la dernière séance</translation>
    </message>
    <message>
        <source>Time: %1</source>
        <translation>Durée : %1</translation>
    </message>
    <message>
        <source>Cost: %1</source>
        <translation>Coût : %1</translation>
    </message>
    <message>
        <source>Planned: %1</source>
        <translation>Prévu : %1</translation>
    </message>
    <message>
        <source>Over budget: %1. %2, %3 over</source>
        <translation>Hors budget : %1. %2, %3 de dépassement</translation>
    </message>
    <message>
        <source>Most expensive item: %1. %2, %3</source>
        <translation>Point le plus coûteux : %1. %2, %3</translation>
    </message>
</context>
<context>
    <name>LiveView</name>
    <message>
        <source>The meter cannot be shared: %1</source>
        <translation>Le compteur ne peut pas être partagé : %1</translation>
    </message>
    <message>
        <source>The meter is not shared.</source>
        <translation>Le compteur n’est pas partagé.</translation>
    </message>
    <message>
        <source>Shared with this computer only: a browser or a streaming program here can open the address.</source>
        <translation>Partagé avec cet ordinateur seulement : un navigateur ou un logiciel de diffusion sur cet ordinateur peut ouvrir l’adresse.</translation>
    </message>
    <message>
        <source>This computer has no network connection now: other computers cannot see the meter. The address works on this computer.</source>
        <translation>Cet ordinateur n’a pas de connexion réseau pour le moment : les autres ordinateurs ne peuvent pas voir le compteur. L’adresse fonctionne sur cet ordinateur.</translation>
    </message>
    <message>
        <source>Shared on the network: anyone who has the address can see the meter. A firewall on this computer may still keep others out.</source>
        <translation>Partagé sur le réseau : toute personne qui a l’adresse peut voir le compteur. Un pare-feu sur cet ordinateur peut encore empêcher d’autres de le voir.</translation>
    </message>
    <message>
        <source>Sharing the meter</source>
        <translation>Le partage du compteur</translation>
    </message>
</context>
<context>
    <name>LiveViewWindow</name>
    <message>
        <source>Live View</source>
        <translation>Vue en direct</translation>
    </message>
    <message>
        <source>Share the meter</source>
        <translation>Partager le compteur</translation>
    </message>
    <message>
        <source>Viewers see the time, the cost, whether the meter runs, and in an agenda meeting the item being timed with its budget. Never the attendees&apos; names, their hourly costs or the meeting&apos;s file.</source>
        <translation>Les spectateurs voient le temps, le coût, si le compteur tourne et, dans une réunion avec ordre du jour, le point chronométré avec son budget. Jamais les noms des participants, leurs coûts horaires ni le fichier de la réunion.</translation>
    </message>
    <message>
        <source>Full</source>
        <translation>Complet</translation>
    </message>
    <message>
        <source>Compact</source>
        <translation>Compact</translation>
    </message>
    <message>
        <source>Overlay (transparent, for a streaming program)</source>
        <translation>Incrustation (transparente, pour un logiciel de diffusion)</translation>
    </message>
    <message>
        <source>&amp;Layout:</source>
        <translation>&amp;Disposition :</translation>
    </message>
    <message>
        <source>Copy Address</source>
        <translation>Copier l’adresse</translation>
    </message>
    <message>
        <source>&amp;Address:</source>
        <translation>&amp;Adresse :</translation>
    </message>
    <message>
        <source>QR code of the address</source>
        <translation>Code QR de l’adresse</translation>
    </message>
    <message>
        <source>Let other computers on the network see it</source>
        <translation>Permettre aux autres ordinateurs du réseau de le voir</translation>
    </message>
    <message>
        <source>Also write the figures to a text file</source>
        <translation>Écrire aussi les chiffres dans un fichier texte</translation>
    </message>
    <message>
        <source>Text file</source>
        <translation>Fichier texte</translation>
    </message>
    <message>
        <source>Choose...</source>
        <translation>Choisir...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Text files (*.txt)|*.txt|All files (*.*)|*.*</source>
        <translation>Fichiers texte (*.txt)|*.txt|Tous les fichiers (*.*)|*.*</translation>
    </message>
    <message>
        <source>The page</source>
        <translation>La page</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Durée</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>Coût</translation>
    </message>
    <message>
        <source>Agenda item</source>
        <translation>Point de l’ordre du jour</translation>
    </message>
    <message>
        <source>Running or paused</source>
        <translation>En cours ou en pause</translation>
    </message>
    <message>
        <source>Bottom left</source>
        <translation>En bas à gauche</translation>
    </message>
    <message>
        <source>Bottom right</source>
        <translation>En bas à droite</translation>
    </message>
    <message>
        <source>Top left</source>
        <translation>En haut à gauche</translation>
    </message>
    <message>
        <source>Top right</source>
        <translation>En haut à droite</translation>
    </message>
    <message>
        <source>Overlay &amp;corner:</source>
        <translation>&amp;Coin de l’incrustation :</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>&amp;Size:</source>
        <translation>&amp;Taille :</translation>
    </message>
    <message>
        <source>As the desktop</source>
        <translation>Comme le bureau</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Clair</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Sombre</translation>
    </message>
    <message>
        <source>C&amp;olours:</source>
        <translation>C&amp;ouleurs :</translation>
    </message>
    <message>
        <source>Show nothing while the meter is stopped</source>
        <translation>Ne rien afficher tant que le compteur est arrêté</translation>
    </message>
    <message>
        <source>Speaking shares, without names</source>
        <translation>Parts de parole, sans noms</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Attendees</source>
        <translation>Participants</translation>
    </message>
    <message>
        <source>Agenda</source>
        <translation>Ordre du jour</translation>
    </message>
    <message>
        <source>Corvalo web site</source>
        <translation>Site web de Corvalo</translation>
    </message>
    <message>
        <source>Professor Quellmar&apos;s Corvalo</source>
        <translation>Professor Quellmar&apos;s Corvalo</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nouveau</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>Ouvrir...</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>Enregistrer sous...</translation>
    </message>
    <message>
        <source>Export Agenda...</source>
        <translation>Exporter l&apos;ordre du jour...</translation>
    </message>
    <message>
        <source>Copy Agenda to Clipboard...</source>
        <translation>Copier l&apos;ordre du jour dans le presse-papiers...</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>Show File Name</source>
        <translation>Afficher le nom du fichier</translation>
    </message>
    <message>
        <source>Automatically reset</source>
        <translation>Remise à zéro automatique</translation>
    </message>
    <message>
        <source>Decimals to display</source>
        <translation>Décimales affichées</translation>
    </message>
    <message>
        <source>&amp;Tell A Friend</source>
        <translation>&amp;Recommander</translation>
    </message>
    <message>
        <source>Go to Tell a Friend web page...</source>
        <translation>Ouvrir la page «&#xa0;Recommander à un ami&#xa0;»...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>Help File</source>
        <translation>Afficher l&apos;aide</translation>
    </message>
    <message>
        <source>Go to Website...</source>
        <translation>Aller sur le site web...</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>À propos de Corvalo...</translation>
    </message>
    <message>
        <source>Meeting History...</source>
        <translation>Historique des réunions...</translation>
    </message>
    <message>
        <source>Budget Warnings</source>
        <translation>Alertes de budget</translation>
    </message>
    <message>
        <source>Keep Meeting History</source>
        <translation>Tenir l&apos;historique des réunions</translation>
    </message>
    <message>
        <source>Hourly Cost from Salary...</source>
        <translation>Coût horaire à partir du salaire...</translation>
    </message>
    <message>
        <source>Reset times and cost to zero?</source>
        <translation>Remettre les durées et le coût à zéro&#xa0;?</translation>
    </message>
    <message>
        <source>Import Invitation...</source>
        <translation>Importer une invitation...</translation>
    </message>
    <message>
        <source>Rate Card...</source>
        <translation>Coûts par rôle...</translation>
    </message>
    <message>
        <source>Hide Hourly Costs</source>
        <translation>Masquer les coûts horaires</translation>
    </message>
    <message>
        <source>Live View...</source>
        <translation>Vue en direct...</translation>
    </message>
    <message>
        <source>Sound Cues</source>
        <translation>Signaux sonores</translation>
    </message>
    <message>
        <source>Speaking Time</source>
        <translation>Temps de parole</translation>
    </message>
    <message>
        <source>Summary at the End</source>
        <translation>Résumé à la fin</translation>
    </message>
    <message>
        <source>Projected End</source>
        <translation>Fin prévue</translation>
    </message>
</context>
<context>
    <name>Meeting</name>
    <message>
        <source>The costs of this meeting would grow beyond what Corvalo can count. Please check the hourly costs of the present attendees and the costs carried so far.</source>
        <translation>Le coût de cette réunion dépasserait ce que Corvalo peut compter. Veuillez vérifier les coûts horaires des participants présents et les coûts cumulés jusqu&apos;ici.</translation>
    </message>
</context>
<context>
    <name>MeetingFileSet</name>
    <message>
        <source>The file name &quot;%1&quot; cannot hold a meeting: a meeting&apos;s name must not end in &quot;1&quot; or &quot;2&quot;, which name its agenda and totals files.</source>
        <translation>Le nom de fichier «&#xa0;%1&#xa0;» ne peut pas contenir de réunion&#xa0;: le nom d&apos;une réunion ne doit pas se terminer par «&#xa0;1&#xa0;» ou «&#xa0;2&#xa0;», qui désignent ses fichiers d&apos;ordre du jour et de totaux.</translation>
    </message>
    <message>
        <source>The file name &quot;%1&quot; cannot hold a meeting: a meeting&apos;s name must not contain a line break.</source>
        <translation>Le nom de fichier «&#xa0;%1&#xa0;» ne peut pas contenir de réunion&#xa0;: le nom d&apos;une réunion ne doit pas contenir de saut de ligne.</translation>
    </message>
</context>
<context>
    <name>MeetingFiles</name>
    <message>
        <source>Corvalo Files (*.kq)|*.kq</source>
        <translation>Fichiers Corvalo (*.kq)|*.kq</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a folder, not a meeting file.</source>
        <translation>«&#xa0;%1&#xa0;» est un dossier, pas un fichier de réunion.</translation>
    </message>
    <message>
        <source>The name &quot;%1&quot; is not valid UTF-8, so Corvalo cannot open the file it stands for. Give the file a new name and open it again.</source>
        <translation>Le nom «&#xa0;%1&#xa0;» n&apos;est pas de l&apos;UTF-8 valide&#xa0;: Corvalo ne peut donc pas ouvrir le fichier qu&apos;il désigne. Renommez le fichier et ouvrez-le à nouveau.</translation>
    </message>
    <message>
        <source>The file named on the command line was not opened. %1 Corvalo opens the last meeting instead.</source>
        <translation>Le fichier indiqué sur la ligne de commande n&apos;a pas été ouvert. %1 Corvalo ouvre la dernière réunion à la place.</translation>
    </message>
    <message>
        <source>Save new file?</source>
        <translation>Enregistrer le nouveau fichier&#xa0;?</translation>
    </message>
    <message>
        <source>Corvalo - *New file*</source>
        <translation>Corvalo - *Nouveau fichier*</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>The meeting could not be saved: %1</source>
        <translation>La réunion n&apos;a pas pu être enregistrée&#xa0;: %1</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>Enregistrer sous...</translation>
    </message>
    <message>
        <source>Close Without Saving</source>
        <translation>Fermer sans enregistrer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>MeetingHistory</name>
    <message>
        <source>The meeting history was damaged. It has been moved to %1 and a new history has been started.</source>
        <translation>L&apos;historique des réunions était endommagé. Il a été déplacé vers %1 et un nouvel historique a été commencé.</translation>
    </message>
    <message>
        <source>This meeting could not be added to the meeting history.

%1

The meeting itself is not affected. Corvalo keeps the record and tries again when the next meeting ends.</source>
        <translation>Cette réunion n&apos;a pas pu être ajoutée à l&apos;historique des réunions.

%1

La réunion elle-même n&apos;est pas touchée. Corvalo conserve l&apos;enregistrement et réessaie à la fin de la prochaine réunion.</translation>
    </message>
    <message>
        <source>A meeting run kept from an earlier session could not be added to the meeting history.

%1

Corvalo keeps it and tries again when the next meeting ends.</source>
        <translation>Une séance conservée d&apos;une session précédente n&apos;a pas pu être ajoutée à l&apos;historique des réunions.

%1

Corvalo la conserve et réessaie à la fin de la prochaine réunion.</translation>
    </message>
    <message>
        <source>%1 meeting runs kept from an earlier session could not be added to the meeting history.

%2

Corvalo keeps them and tries again when the next meeting ends.</source>
        <translation>%1 séances conservées d&apos;une session précédente n&apos;ont pas pu être ajoutées à l&apos;historique des réunions.

%2

Corvalo les conserve et réessaie à la fin de la prochaine réunion.</translation>
    </message>
    <message>
        <source>The meeting runs kept from an earlier session in %1 could not be read, and are not added to the meeting history.</source>
        <translation>Les séances conservées d&apos;une session précédente dans %1 n&apos;ont pas pu être lues et ne sont pas ajoutées à l&apos;historique des réunions.</translation>
    </message>
    <message>
        <source>There is no folder to keep the meeting runs in.</source>
        <translation>Il n&apos;y a aucun dossier où conserver les séances.</translation>
    </message>
    <message>
        <source>1 run that could still be read has been carried into it.</source>
        <translation>Une séance encore lisible y a été reprise.</translation>
    </message>
    <message>
        <source>%1 runs that could still be read have been carried into it.</source>
        <translation>%1 séances encore lisibles y ont été reprises.</translation>
    </message>
</context>
<context>
    <name>MeetingLock</name>
    <message>
        <source>The meeting &quot;%1&quot; is open in another Corvalo window. A meeting can be open in only one window at a time: close it there first.</source>
        <translation>La réunion «&#xa0;%1&#xa0;» est ouverte dans une autre fenêtre de Corvalo. Une réunion ne peut être ouverte que dans une seule fenêtre à la fois&#xa0;: fermez-la d&apos;abord là-bas.</translation>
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
        <translation>Reprendre</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>En cours</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>En pause</translation>
    </message>
    <message>
        <source>Nobody is speaking</source>
        <translation>Personne ne parle</translation>
    </message>
    <message>
        <source>%1 is speaking</source>
        <translation>%1 parle</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
</context>
<context>
    <name>PlanFigures</name>
    <message>
        <source>Planned: no length known (the invitation gives none and the agenda has no budget)</source>
        <translation>Prévu : durée inconnue (l&apos;invitation n&apos;en donne pas et l&apos;ordre du jour n&apos;a pas de budget)</translation>
    </message>
    <message>
        <source>Planned: %1 a meeting of %2 minutes</source>
        <translation>Prévu : %1 pour une réunion de %2 minutes</translation>
    </message>
    <message>
        <source>1 meeting, %1 person-hours, %2 a year</source>
        <translation>1 réunion, %1 heures-personnes, %2 par an</translation>
    </message>
    <message>
        <source>%1 meetings, %2 person-hours, %3 a year</source>
        <translation>%1 réunions, %2 heures-personnes, %3 par an</translation>
    </message>
</context>
<context>
    <name>PlanPanel</name>
    <message>
        <source>Planned cost</source>
        <translation>Coût prévu</translation>
    </message>
</context>
<context>
    <name>Plugins</name>
    <message>
        <source>%1 is not available: the part of Corvalo that provides it (%2) is missing or cannot be loaded. Installing Corvalo again brings it back.</source>
        <translation>%1 n’est pas disponible : la partie de Corvalo qui fournit cette fonction (%2) est absente ou ne peut pas être chargée. Réinstaller Corvalo la rétablit.</translation>
    </message>
</context>
<context>
    <name>Prompts</name>
    <message>
        <source>Confirm</source>
        <translation>Confirmation</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
</context>
<context>
    <name>QtPrompts</name>
    <message>
        <source>Do&amp;n&apos;t Save</source>
        <translation>&amp;Ne pas enregistrer</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>&amp;Copy Address</source>
        <translation>&amp;Copier l&apos;adresse</translation>
    </message>
</context>
<context>
    <name>RateCard</name>
    <message>
        <source>The rate card %1 could not be used: %2</source>
        <translation>Les coûts par rôle %1 n&apos;ont pas pu être utilisés : %2</translation>
    </message>
    <message>
        <source>Qt&apos;s SQLite driver is missing.</source>
        <translation>le pilote SQLite de Qt manque.</translation>
    </message>
    <message>
        <source>it was written by a newer version of Corvalo and is left as it is.</source>
        <translation>ils viennent d&apos;une version plus récente de Corvalo et restent tels quels.</translation>
    </message>
    <message>
        <source>Every role needs a name.</source>
        <translation>Chaque rôle doit avoir un nom.</translation>
    </message>
    <message>
        <source>The role name &quot;%1&quot; is longer than %2 characters.</source>
        <translation>Le nom de rôle « %1 » dépasse %2 caractères.</translation>
    </message>
    <message>
        <source>The hourly cost of &quot;%1&quot; must be a number from 0 to 1,000,000,000.</source>
        <translation>Le coût horaire de « %1 » doit être un nombre de 0 à 1 000 000 000.</translation>
    </message>
    <message>
        <source>The role &quot;%1&quot; is on the card twice.</source>
        <translation>Le rôle « %1 » figure deux fois dans la liste.</translation>
    </message>
    <message>
        <source>The default role &quot;%1&quot; is not on the card.</source>
        <translation>Le rôle par défaut « %1 » ne figure pas dans la liste.</translation>
    </message>
    <message>
        <source>The rate card %1 is in use by another program. Corvalo reads it as soon as it is free.</source>
        <translation>Les coûts par rôle %1 sont utilisés par un autre programme. Corvalo les lit dès qu&apos;ils sont libres.</translation>
    </message>
</context>
<context>
    <name>RateCardDialog</name>
    <message>
        <source>Rate Card</source>
        <translation>Coûts par rôle</translation>
    </message>
    <message>
        <source>Roles and what an hour of each costs. Type a role into an attendee&apos;s hourly cost to take its cost from here.</source>
        <translation>Les rôles et ce que coûte une heure de chacun. Tapez un rôle dans le coût horaire d&apos;un participant pour prendre son coût d&apos;ici.</translation>
    </message>
    <message>
        <source>Role</source>
        <translation>Rôle</translation>
    </message>
    <message>
        <source>Hourly Cost</source>
        <translation>Coût horaire</translation>
    </message>
    <message>
        <source>Roles</source>
        <translation>Rôles</translation>
    </message>
    <message>
        <source>&amp;Add Role</source>
        <translation>&amp;Ajouter un rôle</translation>
    </message>
    <message>
        <source>&amp;Remove Role</source>
        <translation>&amp;Retirer le rôle</translation>
    </message>
    <message>
        <source>&amp;Default role:</source>
        <translation>Rôle par &amp;défaut :</translation>
    </message>
    <message>
        <source>&amp;Show hourly costs</source>
        <translation>&amp;Montrer les coûts horaires</translation>
    </message>
    <message>
        <source>Problem</source>
        <translation>Problème</translation>
    </message>
    <message>
        <source>no default role</source>
        <translation>aucun rôle par défaut</translation>
    </message>
    <message>
        <source>The hourly cost of &quot;%1&quot; is not a number.</source>
        <translation>Le coût horaire de « %1 » n&apos;est pas un nombre.</translation>
    </message>
</context>
<context>
    <name>RecordGrid</name>
    <message>
        <source>Delete record?</source>
        <translation>Supprimer l&apos;enregistrement&#xa0;?</translation>
    </message>
</context>
<context>
    <name>RecordNavigator</name>
    <message>
        <source>Add new record</source>
        <translation>Ajouter un enregistrement</translation>
    </message>
    <message>
        <source>Delete record</source>
        <translation>Supprimer l&apos;enregistrement</translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation>Enregistrer les modifications</translation>
    </message>
    <message>
        <source>Cancel changes</source>
        <translation>Annuler les modifications</translation>
    </message>
    <message>
        <source>Delete record?</source>
        <translation>Supprimer l&apos;enregistrement&#xa0;?</translation>
    </message>
</context>
<context>
    <name>RecordTable</name>
    <message>
        <source>Cannot load &quot;%1&quot;: %2</source>
        <translation>Impossible de charger «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not %2: %3</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas %2&#xa0;: %3</translation>
    </message>
    <message>
        <source>the file is empty.</source>
        <translation>le fichier est vide.</translation>
    </message>
    <message>
        <source>the file is not a valid data packet (line %1: %2).</source>
        <translation>le fichier n&apos;est pas un paquet de données valide (ligne %1&#xa0;: %2).</translation>
    </message>
    <message>
        <source>the file is not a data packet.</source>
        <translation>le fichier n&apos;est pas un paquet de données.</translation>
    </message>
    <message>
        <source>the file is not a data packet (its root element is &lt;%1&gt;).</source>
        <translation>le fichier n&apos;est pas un paquet de données (son élément racine est &lt;%1&gt;).</translation>
    </message>
    <message>
        <source>the data packet has two field lists.</source>
        <translation>le paquet de données contient deux listes de champs.</translation>
    </message>
    <message>
        <source>the field list has a field without a name.</source>
        <translation>la liste de champs contient un champ sans nom.</translation>
    </message>
    <message>
        <source>the field list holds the field &apos;%1&apos; twice.</source>
        <translation>la liste de champs contient deux fois le champ «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>the field &apos;%1&apos; holds nested data, which this program cannot keep.</source>
        <translation>le champ «&#xa0;%1&#xa0;» contient des données imbriquées, que ce programme ne peut pas conserver.</translation>
    </message>
    <message>
        <source>its field &apos;%1&apos; is of the type &apos;%2&apos;, not &apos;%3&apos;.</source>
        <translation>son champ «&#xa0;%1&#xa0;» est du type «&#xa0;%2&#xa0;», et non «&#xa0;%3&#xa0;».</translation>
    </message>
    <message>
        <source>it has no field &apos;%1&apos;.</source>
        <translation>il lui manque le champ «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>row %1: %2 for the field &apos;%3&apos;.</source>
        <translation>ligne %1&#xa0;: %2 pour le champ «&#xa0;%3&#xa0;».</translation>
    </message>
    <message>
        <source>the text is longer than %1 characters</source>
        <translation>le texte dépasse %1 caractères</translation>
    </message>
    <message>
        <source>row %1 holds nested data, which this program cannot keep.</source>
        <translation>la ligne %1 contient des données imbriquées, que ce programme ne peut pas conserver.</translation>
    </message>
    <message>
        <source>the data packet has two row sections.</source>
        <translation>le paquet de données contient deux sections de lignes.</translation>
    </message>
    <message>
        <source>the data packet has no field list before its rows.</source>
        <translation>le paquet de données n&apos;a pas de liste de champs avant ses lignes.</translation>
    </message>
    <message>
        <source>the data packet has no field list.</source>
        <translation>le paquet de données n&apos;a pas de liste de champs.</translation>
    </message>
    <message>
        <source>the data packet has no row data.</source>
        <translation>le paquet de données ne contient pas de lignes.</translation>
    </message>
    <message>
        <source>Cannot perform this operation on a closed dataset</source>
        <translation>Impossible d&apos;effectuer cette opération sur un ensemble de données fermé.</translation>
    </message>
    <message>
        <source>Field &apos;%1&apos; not found</source>
        <translation>Champ «&#xa0;%1&#xa0;» introuvable</translation>
    </message>
    <message>
        <source>Index &apos;%1&apos; not found</source>
        <translation>Index «&#xa0;%1&#xa0;» introuvable</translation>
    </message>
    <message>
        <source>Cannot take the rows of %1: its fields differ from those of %2</source>
        <translation>Impossible de reprendre les lignes de %1&#xa0;: ses champs diffèrent de ceux de %2</translation>
    </message>
    <message>
        <source>Field index out of range</source>
        <translation>Numéro de champ hors limites</translation>
    </message>
    <message>
        <source>Field &apos;%1&apos; must have a value</source>
        <translation>Le champ «&#xa0;%1&#xa0;» doit avoir une valeur.</translation>
    </message>
    <message>
        <source>Cannot perform this operation on an empty dataset</source>
        <translation>Impossible d&apos;effectuer cette opération sur un ensemble de données vide.</translation>
    </message>
    <message>
        <source>Dataset not in edit or insert mode</source>
        <translation>L&apos;ensemble de données n&apos;est pas en mode modification ou insertion.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas un nombre décimal valide</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas un nombre entier valide</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid boolean value</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas une valeur booléenne valide</translation>
    </message>
</context>
<context>
    <name>RunSummary</name>
    <message>
        <source>Summary of %1, %2</source>
        <translation>Résumé de %1, %2</translation>
    </message>
    <message>
        <source>Meeting summary, %1</source>
        <translation>Résumé de la réunion, %1</translation>
    </message>
    <message>
        <source>Ran from %1 to %2: %3, %4</source>
        <translation>De %1 à %2 : %3, %4</translation>
    </message>
    <message>
        <source>Ran from %1 to %2: %3</source>
        <translation>De %1 à %2 : %3</translation>
    </message>
    <message>
        <source>Planned: %1, %2</source>
        <translation>Prévu : %1, %2</translation>
    </message>
    <message>
        <source>Actual: %1, %2</source>
        <translation>Réel : %1, %2</translation>
    </message>
    <message>
        <source>Planned: %1</source>
        <translation>Prévu : %1</translation>
    </message>
    <message>
        <source>Actual: %1</source>
        <translation>Réel : %1</translation>
    </message>
    <message>
        <source>No item ran over its budget.</source>
        <translation>Aucun point n&apos;a dépassé son budget.</translation>
    </message>
    <message>
        <source>Over budget:</source>
        <translation>Hors budget :</translation>
    </message>
    <message>
        <source>  %1. %2: %3 over, %4</source>
        <translation>  %1. %2 : %3 de dépassement, %4</translation>
    </message>
    <message>
        <source>  %1. %2: %3 over</source>
        <translation>  %1. %2 : %3 de dépassement</translation>
    </message>
    <message>
        <source>Most expensive item: %1. %2, %3</source>
        <translation>Point le plus coûteux : %1. %2, %3</translation>
    </message>
    <message>
        <source>Speaking time:</source>
        <translation>Temps de parole :</translation>
    </message>
    <message>
        <source>  %1: %2 (%3), turns: %4</source>
        <translation>  %1 : %2 (%3), prises de parole : %4</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Durée</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>Coût</translation>
    </message>
    <message>
        <source>Planned</source>
        <translation>Prévu</translation>
    </message>
    <message>
        <source>Actual</source>
        <translation>Réel</translation>
    </message>
    <message>
        <source>Over budget</source>
        <translation>Hors budget</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Point</translation>
    </message>
    <message>
        <source>Time over</source>
        <translation>Dépassement</translation>
    </message>
    <message>
        <source>Its cost</source>
        <translation>Son coût</translation>
    </message>
    <message>
        <source>Speaking time</source>
        <translation>Temps de parole</translation>
    </message>
    <message>
        <source>Attendee</source>
        <translation>Participant</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Part</translation>
    </message>
    <message>
        <source>Turns</source>
        <translation>Prises de parole</translation>
    </message>
</context>
<context>
    <name>SalaryDialog</name>
    <message>
        <source>Type the salary.</source>
        <translation>Saisissez le salaire.</translation>
    </message>
    <message>
        <source>The salary must be a number.</source>
        <translation>Le salaire doit être un nombre.</translation>
    </message>
    <message>
        <source>The salary cannot be negative.</source>
        <translation>Le salaire ne peut pas être négatif.</translation>
    </message>
    <message>
        <source>The salary is too large.</source>
        <translation>Le salaire est trop élevé.</translation>
    </message>
    <message>
        <source>The working hours per week must be a number.</source>
        <translation>Les heures de travail par semaine doivent être un nombre.</translation>
    </message>
    <message>
        <source>The working hours per week must be more than zero.</source>
        <translation>Les heures de travail par semaine doivent être supérieures à zéro.</translation>
    </message>
    <message>
        <source>A week has no more than 168 hours.</source>
        <translation>Une semaine n&apos;a pas plus de 168 heures.</translation>
    </message>
    <message>
        <source>The working weeks per year must be a number.</source>
        <translation>Les semaines de travail par an doivent être un nombre.</translation>
    </message>
    <message>
        <source>The working weeks per year must be more than zero.</source>
        <translation>Les semaines de travail par an doivent être supérieures à zéro.</translation>
    </message>
    <message>
        <source>A year has no more than 53 weeks.</source>
        <translation>Une année n&apos;a pas plus de 53 semaines.</translation>
    </message>
    <message>
        <source>The on-costs must be a number of per cent.</source>
        <translation>Les charges patronales doivent être un pourcentage.</translation>
    </message>
    <message>
        <source>The on-costs cannot be negative.</source>
        <translation>Les charges patronales ne peuvent pas être négatives.</translation>
    </message>
    <message>
        <source>The on-costs cannot be more than 1000 %.</source>
        <translation>Les charges patronales ne peuvent pas dépasser 1000&#xa0;%.</translation>
    </message>
    <message>
        <source>The hourly cost would be too large.</source>
        <translation>Le coût horaire serait trop élevé.</translation>
    </message>
    <message>
        <source>Hourly Cost from Salary</source>
        <translation>Coût horaire à partir du salaire</translation>
    </message>
    <message>
        <source>per year</source>
        <translation>par an</translation>
    </message>
    <message>
        <source>per month</source>
        <translation>par mois</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>&amp;Salary:</source>
        <translation>&amp;Salaire&#xa0;:</translation>
    </message>
    <message>
        <source>Salary period</source>
        <translation>Période du salaire</translation>
    </message>
    <message>
        <source>Working &amp;hours per week:</source>
        <translation>&amp;Heures de travail par semaine&#xa0;:</translation>
    </message>
    <message>
        <source>Working &amp;weeks per year:</source>
        <translation>Semaines de tra&amp;vail par an&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;On-costs (%):</source>
        <translation>&amp;Charges patronales (%)&#xa0;:</translation>
    </message>
    <message>
        <source>Hourly cost:</source>
        <translation>Coût horaire&#xa0;:</translation>
    </message>
    <message>
        <source>no figure</source>
        <translation>aucune valeur</translation>
    </message>
    <message>
        <source>hidden</source>
        <translation>masqué</translation>
    </message>
</context>
<context>
    <name>Shell</name>
    <message>
        <source>Web Page</source>
        <translation>Page web</translation>
    </message>
    <message>
        <source>Corvalo could not open a web browser. To visit the page, copy its address into your browser:</source>
        <translation>Corvalo n&apos;a pas pu ouvrir de navigateur web. Pour consulter la page, copiez son adresse dans votre navigateur&#xa0;:</translation>
    </message>
</context>
<context>
    <name>SimpleMeterWindow</name>
    <message>
        <source>Time:</source>
        <translation>Durée&#xa0;:</translation>
    </message>
    <message>
        <source>Cost:</source>
        <translation>Coût&#xa0;:</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêt</translation>
    </message>
</context>
<context>
    <name>SoundCuePlayer</name>
    <message>
        <source>Playing sound cues</source>
        <translation>La lecture des signaux sonores</translation>
    </message>
</context>
<context>
    <name>SpeakerStrip</name>
    <message>
        <source>Speaking time</source>
        <translation>Temps de parole</translation>
    </message>
    <message>
        <source>%1 is speaking.</source>
        <translation>%1 parle.</translation>
    </message>
    <message>
        <source>Nobody is speaking.</source>
        <translation>Personne ne parle.</translation>
    </message>
    <message>
        <source>Attendees: %1</source>
        <translation>Participants : %1</translation>
    </message>
</context>
<context>
    <name>SummaryWindow</name>
    <message>
        <source>Meeting Summary</source>
        <translation>Résumé de la réunion</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Résumé</translation>
    </message>
    <message>
        <source>Copy as &amp;Text</source>
        <translation>Copier en &amp;texte</translation>
    </message>
    <message>
        <source>Copy as &amp;Markdown</source>
        <translation>Copier en &amp;Markdown</translation>
    </message>
    <message>
        <source>Save as &amp;PDF...</source>
        <translation>Enregistrer en &amp;PDF...</translation>
    </message>
    <message>
        <source>Send by M&amp;ail...</source>
        <translation>Envoyer par co&amp;urriel...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)|*.pdf</source>
        <translation>Fichiers PDF (*.pdf)|*.pdf</translation>
    </message>
    <message>
        <source>The summary could not be made into a PDF.</source>
        <translation>Le résumé n&apos;a pas pu être mis en PDF.</translation>
    </message>
    <message>
        <source>No mail program could be opened for the summary. Copy as Text puts it on the clipboard, to paste into any mail.</source>
        <translation>Aucune messagerie n&apos;a pu être ouverte pour le résumé. « Copier en texte » le met dans le presse-papiers, à coller dans n&apos;importe quel courriel.</translation>
    </message>
</context>
<context>
    <name>TotalsPanel</name>
    <message>
        <source>Time:</source>
        <translation>Durée&#xa0;:</translation>
    </message>
    <message>
        <source>Cost:</source>
        <translation>Coût&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>À &amp;zéro</translation>
    </message>
    <message>
        <source>Reset Time and Cost to zero</source>
        <translation>Remettre la durée et le coût à zéro</translation>
    </message>
</context>
<context>
    <name>WholeFile</name>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>Impossible de créer le fichier «&#xa0;%1&#xa0;». %2</translation>
    </message>
    <message>
        <source>Cannot write file &quot;%1&quot;. %2</source>
        <translation>Impossible d&apos;écrire le fichier «&#xa0;%1&#xa0;». %2</translation>
    </message>
</context>
</TS>
