<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>DBGrid</name>
    <message>
        <source>Delete record?</source>
        <translation>Supprimer l&apos;enregistrement&#xa0;?</translation>
    </message>
</context>
<context>
    <name>DBNavigator</name>
    <message>
        <source>First record</source>
        <translation>Premier enregistrement</translation>
    </message>
    <message>
        <source>Prior record</source>
        <translation>Enregistrement précédent</translation>
    </message>
    <message>
        <source>Next record</source>
        <translation>Enregistrement suivant</translation>
    </message>
    <message>
        <source>Last record</source>
        <translation>Dernier enregistrement</translation>
    </message>
    <message>
        <source>Add new record</source>
        <translation>Ajouter un enregistrement</translation>
    </message>
    <message>
        <source>Delete record</source>
        <translation>Supprimer l&apos;enregistrement</translation>
    </message>
    <message>
        <source>Edit record</source>
        <translation>Modifier l&apos;enregistrement</translation>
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
        <source>Refresh data</source>
        <translation>Actualiser les données</translation>
    </message>
    <message>
        <source>Delete record?</source>
        <translation>Supprimer l&apos;enregistrement&#xa0;?</translation>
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
    <name>MeetingFileSet</name>
    <message>
        <source>The file name &quot;%1&quot; cannot hold a meeting: a meeting&apos;s name must not end in &quot;1&quot; or &quot;2&quot;, which name its agenda and totals files.</source>
        <translation>Le nom de fichier «&#xa0;%1&#xa0;» ne peut pas contenir de réunion&#xa0;: le nom d&apos;une réunion ne doit pas se terminer par «&#xa0;1&#xa0;» ou «&#xa0;2&#xa0;», qui désignent ses fichiers d&apos;ordre du jour et de totaux.</translation>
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
    <name>TAboutForm</name>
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
    <name>TDispForm</name>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Reprendre</translation>
    </message>
    <message>
        <source>Cost:</source>
        <translation>Coût&#xa0;:</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>Durée&#xa0;:</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêt</translation>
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
        <translation>Reprendre</translation>
    </message>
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
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Total: %1  (%2)</source>
        <translation>Total&#xa0;: %1  (%2)</translation>
    </message>
    <message>
        <source>Delete all agenda items?</source>
        <translation>Supprimer tous les points de l&apos;ordre du jour&#xa0;?</translation>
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
        <source>Reset times and cost to zero?</source>
        <translation>Remettre les durées et le coût à zéro&#xa0;?</translation>
    </message>
    <message>
        <source>Attendees</source>
        <translation>Participants</translation>
    </message>
    <message>
        <source>Agenda</source>
        <translation>Ordre du jour</translation>
    </message>
    <message>
        <source>Professor Quellmar&apos;s Corvalo</source>
        <translation>Professor Quellmar&apos;s Corvalo</translation>
    </message>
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
        <source>Time:</source>
        <translation>Durée&#xa0;:</translation>
    </message>
    <message>
        <source>Cost:</source>
        <translation>Coût&#xa0;:</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>À zéro</translation>
    </message>
    <message>
        <source>Reset Time and Cost to zero</source>
        <translation>Remettre la durée et le coût à zéro</translation>
    </message>
    <message>
        <source>Currency symbol</source>
        <translation>Symbole monétaire</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Use Agenda</source>
        <translation>Ordre du jour</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Démarrer</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Tous</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Aucun</translation>
    </message>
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
        <source>Clear Agenda</source>
        <translation>Tout effacer</translation>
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
    <message>
        <source>Corvalo Files (*.kq)|*.kq</source>
        <translation>Fichiers Corvalo (*.kq)|*.kq</translation>
    </message>
    <message>
        <source>Save new file?</source>
        <translation>Enregistrer le nouveau fichier&#xa0;?</translation>
    </message>
    <message>
        <source>Corvalo - *New file*</source>
        <translation>Corvalo - *Nouveau fichier*</translation>
    </message>
</context>
<context>
    <name>Table</name>
    <message>
        <source>Cannot perform this operation on a closed dataset</source>
        <translation>Impossible d&apos;effectuer cette opération sur un ensemble de données fermé.</translation>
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
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>Impossible d&apos;ouvrir le fichier «&#xa0;%1&#xa0;». %2</translation>
    </message>
    <message>
        <source>Cannot read file &quot;%1&quot;. %2</source>
        <translation>Impossible de lire le fichier «&#xa0;%1&#xa0;». %2</translation>
    </message>
    <message>
        <source>Cannot load &quot;%1&quot;: %2</source>
        <translation>Impossible de charger «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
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
        <source>the data packet has two row sections.</source>
        <translation>le paquet de données contient deux sections de lignes.</translation>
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
        <source>the data packet has no field list.</source>
        <translation>le paquet de données n&apos;a pas de liste de champs.</translation>
    </message>
    <message>
        <source>the data packet has no row data.</source>
        <translation>le paquet de données ne contient pas de lignes.</translation>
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
</context>
<context>
    <name>TotalsFile</name>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>Impossible d&apos;ouvrir le fichier «&#xa0;%1&#xa0;». %2</translation>
    </message>
    <message>
        <source>Cannot read file &quot;%1&quot;. %2</source>
        <translation>Impossible de lire le fichier «&#xa0;%1&#xa0;». %2</translation>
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
