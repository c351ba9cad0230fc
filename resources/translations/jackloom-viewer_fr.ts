<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Application</name>
    <message>
        <location filename="../../program/main.cpp" line="+102"/>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No SSL support detected.
Please contact Jackloom support.</source>
        <translation>Aucune prise en charge de SSL détectée.
Veuillez contacter l&apos;assistance Jackloom.</translation>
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
        <translation>Tous droits réservés</translation>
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
        <translation>À propos de %1</translation>
    </message>
</context>
<context>
    <name>DialogJackloomDownload</name>
    <message>
        <location filename="../../windows/DialogJackloomDownload.cpp" line="+71"/>
        <source>Checking internet connection...</source>
        <translation>Vérification de la connexion Internet…</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Please wait while downloading installer...</source>
        <translation>Veuillez patienter pendant le téléchargement du programme d&apos;installation…</translation>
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
        <translation>Annuler</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Jackloom - Downloading Templates</source>
        <translation>Jackloom - Téléchargement des modèles</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>bytes</source>
        <translation>octets</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>KB</source>
        <translation>Ko</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>MB</source>
        <translation>Mo</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>GB</source>
        <translation>Go</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>TB</source>
        <translation>To</translation>
    </message>
    <message>
        <location line="+26"/>
        <location line="+31"/>
        <location line="+11"/>
        <location line="+10"/>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <location line="-52"/>
        <source>No Internet connection detected.</source>
        <translation>Aucune connexion Internet détectée.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Downloading Jackloom v%1...</source>
        <translation>Téléchargement de Jackloom v%1…</translation>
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
        <translation>Erreur de téléchargement</translation>
    </message>
    <message>
        <location line="-192"/>
        <source>The update server named an invalid download address.</source>
        <translation>Le serveur de mises à jour a indiqué une adresse de téléchargement non valide.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Could not create local file.</source>
        <translation>Impossible de créer le fichier local.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The update server named an invalid installer file name.</source>
        <translation>Le serveur de mises à jour a indiqué un nom de fichier d&apos;installation non valide.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>There is no downloads folder.</source>
        <translation>Il n&apos;y a pas de dossier de téléchargements.</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>Every name for the installer in the downloads folder is already taken.</source>
        <translation>Tous les noms possibles pour le programme d&apos;installation sont déjà pris dans le dossier de téléchargements.</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>The download did not finish in time.</source>
        <translation>Le téléchargement ne s&apos;est pas terminé à temps.</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+8"/>
        <location line="+17"/>
        <source>The installer is larger than %1.</source>
        <translation>Le programme d&apos;installation dépasse %1.</translation>
    </message>
    <message>
        <location line="-12"/>
        <location line="+73"/>
        <source>Could not write the installer.</source>
        <translation>Impossible d&apos;écrire le programme d&apos;installation.</translation>
    </message>
</context>
<context>
    <name>DialogPrinterCalibration</name>
    <message>
        <location filename="../../windows/DialogPrinterCalibration.cpp" line="+32"/>
        <source>Calibrate %1</source>
        <translation>Étalonner %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Calibration page</source>
        <translation>Page d&apos;étalonnage</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Print the calibration page on %1 and measure it to a tenth of a millimetre, between the centres of the lines. A printer true to scale gives 100.0, 100.0, 20.0 and 20.0 mm.</source>
        <translation>Imprimez la page d&apos;étalonnage sur %1 et mesurez-la au dixième de millimètre, entre les axes des traits. Une imprimante fidèle à l&apos;échelle donne 100,0, 100,0, 20,0 et 20,0 mm.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Print Calibration Page</source>
        <translation>Imprimer la page d&apos;étalonnage</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>W, width of the square:</source>
        <translation>W, largeur du carré :</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>H, height of the square:</source>
        <translation>H, hauteur du carré :</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>L, paper&apos;s left edge to the square:</source>
        <translation>L, bord gauche du papier au carré :</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>T, paper&apos;s top edge to the square:</source>
        <translation>T, bord supérieur du papier au carré :</translation>
    </message>
    <message>
        <location line="+27"/>
        <location line="+13"/>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <location line="-13"/>
        <source>Could not print the calibration page.</source>
        <translation>Impossible d&apos;imprimer la page d&apos;étalonnage.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Calibration</source>
        <translation>Étalonnage</translation>
    </message>
</context>
<context>
    <name>DialogProjectPreview</name>
    <message>
        <location filename="../../windows/DialogProjectPreview.cpp" line="+94"/>
        <source>The project file could not be read again; the drawing shows it as it was last read. %1</source>
        <translation>Le fichier de projet n&apos;a pas pu être relu ; le dessin le montre tel qu&apos;il a été lu la dernière fois. %1</translation>
    </message>
    <message>
        <location line="+312"/>
        <source>There is nothing to export.</source>
        <translation>Il n&apos;y a rien à exporter.</translation>
    </message>
    <message>
        <location line="+8"/>
        <location filename="../../windows/JLUpdateReaction.cpp" line="+99"/>
        <location line="+13"/>
        <location line="+10"/>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <location line="+111"/>
        <source>Open Jackloom Project</source>
        <translation>Ouvrir un projet Jackloom</translation>
    </message>
    <message>
        <location line="+151"/>
        <source>Could not check for updates.</source>
        <translation>Impossible de rechercher des mises à jour.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No update server is configured.</source>
        <translation>Aucun serveur de mises à jour n&apos;est configuré.</translation>
    </message>
    <message>
        <location line="+111"/>
        <source>Save to Image...</source>
        <translation>Enregistrer en image…</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Image File (*.png *.jpg *.gif *.bmp)</source>
        <translation>Fichier image (*.png *.jpg *.gif *.bmp)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Exporting the image…</source>
        <translation>Exportation de l’image…</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Save to PDF...</source>
        <translation>Enregistrer en PDF…</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>PDF File (*.pdf)</source>
        <translation>Fichier PDF (*.pdf)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Exporting the PDF file…</source>
        <translation>Exportation du fichier PDF…</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Save to SVG...</source>
        <translation>Enregistrer en SVG…</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>SVG Drawing (*.svg)</source>
        <translation>Dessin SVG (*.svg)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Exporting the SVG drawing…</source>
        <translation>Exportation du dessin SVG…</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Save to Excel...</source>
        <translation>Enregistrer en Excel…</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Excel File (*.xlsx)</source>
        <translation>Fichier Excel (*.xlsx)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Exporting the workbook…</source>
        <translation>Exportation du classeur…</translation>
    </message>
    <message>
        <location filename="../../windows/JLMainWindowForm.cpp" line="+105"/>
        <source>Project Preview</source>
        <translation>Aperçu du projet</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Patchbays</source>
        <translation>Baies de brassage</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Find a label</source>
        <translation>Chercher une étiquette</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Find</source>
        <translation>Chercher</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Show Titles</source>
        <translation>Afficher les titres</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show Sockets</source>
        <translation>Afficher les prises</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show Sockets Labels</source>
        <translation>Afficher les étiquettes des prises</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show Normalling</source>
        <translation>Afficher la normalisation</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show Notes</source>
        <translation>Afficher les notes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show Borders</source>
        <translation>Afficher les bordures</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show Empty Frame</source>
        <translation>Afficher le cadre vide</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Image</source>
        <translation>Image</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Export to Image...</source>
        <translation>Exporter en image…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Export to PDF...</source>
        <translation>Exporter en PDF…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>SVG</source>
        <translation>SVG</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Export to SVG...</source>
        <translation>Exporter en SVG…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Excel</source>
        <translation>Excel</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Export to Excel File...</source>
        <translation>Exporter en fichier Excel…</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Actual Size</source>
        <translation>Taille réelle</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Fit Width</source>
        <translation>Ajuster la largeur</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Fit All</source>
        <translation>Tout ajuster</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Open...</source>
        <translation>&amp;Ouvrir…</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Reload</source>
        <translation>&amp;Recharger</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Export to &amp;Image...</source>
        <translation>Exporter en &amp;image…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export to E&amp;xcel...</source>
        <translation>Exporter en E&amp;xcel…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Export to PDF...</source>
        <translation>&amp;Exporter en PDF…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export to &amp;SVG...</source>
        <translation>Exporter en &amp;SVG…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Print...</source>
        <translation>&amp;Imprimer…</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Quit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Edit</source>
        <translation>É&amp;dition</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Find...</source>
        <translation>&amp;Chercher…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Find &amp;Next</source>
        <translation>Chercher le &amp;suivant</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Find &amp;Previous</source>
        <translation>Chercher le &amp;précédent</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Check for &amp;Updates...</source>
        <translation>Rechercher des &amp;mises à jour...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Check for updates at start-up</source>
        <translation>Rechercher des mises à jour au démarrage</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;About %1...</source>
        <translation>À &amp;propos de %1…</translation>
    </message>
    <message>
        <location filename="../../workbook/JLExcelExporter.cpp" line="+176"/>
        <source>Could not create Worksheet.</source>
        <translation>Impossible de créer la feuille de calcul.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Could not select Worksheet.</source>
        <translation>Impossible de sélectionner la feuille de calcul.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The workbook would be incomplete; %1 was left as it was.</source>
        <translation>Le classeur serait incomplet ; %1 n&apos;a pas été modifié.</translation>
    </message>
    <message>
        <location line="+60"/>
        <location line="+7"/>
        <source>Could not write data into Worksheet.</source>
        <translation>Impossible d&apos;écrire les données dans la feuille de calcul.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Could not insert an image into the Worksheet.</source>
        <translation>Impossible d&apos;insérer une image dans la feuille de calcul.</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Could not merge Worksheet cells.</source>
        <translation>Impossible de fusionner les cellules de la feuille de calcul.</translation>
    </message>
    <message>
        <location filename="../../windows/DialogProjectPreview.cpp" line="-165"/>
        <location filename="../../windows/JLUpdateReaction.cpp" line="-74"/>
        <location line="+29"/>
        <source>Check for Updates</source>
        <translation>Rechercher des mises à jour</translation>
    </message>
    <message>
        <location filename="../../windows/JLUpdateReaction.cpp" line="-22"/>
        <source>The server&apos;s answer names no version, so whether a newer one exists is not known.</source>
        <translation>La réponse du serveur n&apos;indique aucune version ; on ne sait donc pas s&apos;il en existe une plus récente.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>You are using the newest version.
This is version %1; the newest offered is %2.</source>
        <translation>Vous utilisez la version la plus récente.
Ceci est la version %1 ; la plus récente proposée est la %2.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Jackloom Update</source>
        <translation>Mise à jour de Jackloom</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New version of Jackloom is available. Would you like to download it now?</source>
        <translation>Une nouvelle version de Jackloom est disponible. Voulez-vous la télécharger maintenant ?</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Error downloading update. Download process finished but local file could not be found.</source>
        <translation>Erreur lors du téléchargement de la mise à jour. Le téléchargement est terminé, mais le fichier local est introuvable.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The downloaded update could not be verified as genuine, so it was deleted and not started.</source>
        <translation>L&apos;authenticité de la mise à jour téléchargée n&apos;a pas pu être vérifiée ; elle a été supprimée et n&apos;a pas été lancée.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The downloaded update could not be started.</source>
        <translation>La mise à jour téléchargée n&apos;a pas pu être lancée.</translation>
    </message>
    <message>
        <location filename="../../windows/DialogProjectPreview.cpp" line="-159"/>
        <source>The file is not a project of this program, or it was written with another key.</source>
        <translation>Le fichier n&apos;est pas un projet de ce programme, ou il a été écrit avec une autre clé.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Details: %1</source>
        <translation>Détails : %1</translation>
    </message>
    <message>
        <location filename="../../workbook/JLExcelExporter.cpp" line="-12"/>
        <source>Sheet %1: the merged cell at row %2, column %3 overlaps an earlier one; it is left unmerged.</source>
        <translation>Feuille %1 : la cellule fusionnée ligne %2, colonne %3 chevauche une précédente ; elle n&apos;est pas fusionnée.</translation>
    </message>
    <message>
        <location filename="../../windows/JLMainWindowForm.cpp" line="-44"/>
        <source>Open &amp;Recent</source>
        <translation>Ouvrir un fichier &amp;récent</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>&amp;View</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zoom &amp;In</source>
        <translation>Zoom &amp;avant</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Zoom &amp;Out</source>
        <translation>Zoom a&amp;rrière</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Actual Size</source>
        <translation>&amp;Taille réelle</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Fit &amp;Width</source>
        <translation>Ajuster la &amp;largeur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fit A&amp;ll</source>
        <translation>&amp;Tout ajuster</translation>
    </message>
</context>
<context>
    <name>DialogProjectPrint</name>
    <message>
        <location filename="../../print/JLPaperSizes.cpp" line="+137"/>
        <source>Points</source>
        <translation>Points</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Millimeters</source>
        <translation>Millimètres</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Inches</source>
        <translation>Pouces</translation>
    </message>
    <message>
        <location filename="../../print/JLPrintTarget.cpp" line="+35"/>
        <source>Jackloom PDF Printer</source>
        <translation>PDF Jackloom</translation>
    </message>
    <message>
        <location filename="../../windows/JLPrintCalibrationWidget.cpp" line="+24"/>
        <source>Calibrate...</source>
        <translation>Étalonner…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Print a calibration page on the chosen printer, measure it and enter what you measured: every job on the printer is then corrected for its scale and offset.</source>
        <translation>Imprimez une page d&apos;étalonnage sur l&apos;imprimante choisie, mesurez-la et saisissez vos mesures : chaque tâche sur cette imprimante sera ensuite corrigée en échelle et en décalage.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>A PDF file is never corrected; calibrate a printer.</source>
        <translation>Un fichier PDF n&apos;est jamais corrigé ; étalonnez une imprimante.</translation>
    </message>
    <message>
        <source>Not calibrated.</source>
        <translation type="vanished">Non étalonnée.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The preview shows the pages corrected for this printer; Save to PDF writes them uncorrected.</source>
        <translation>L’aperçu montre les pages corrigées pour cette imprimante ; l’enregistrement en PDF les écrit sans correction.</translation>
    </message>
    <message>
        <location filename="../../windows/JLPrintOutput.cpp" line="+76"/>
        <source>Error generating preview.</source>
        <translation>Erreur lors de la création de l&apos;aperçu.</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Printing…</source>
        <translation>Impression…</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Could not print.</source>
        <translation>Impossible d&apos;imprimer.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Save to PDF</source>
        <translation>Enregistrer en PDF</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>PDF File (*.pdf)</source>
        <translation>Fichier PDF (*.pdf)</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Saving the PDF file…</source>
        <translation>Enregistrement du fichier PDF…</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Could not write %1:</source>
        <translation>Impossible d&apos;écrire %1 :</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <location filename="../../windows/JLPrintDuplexWidget.cpp" line="+31"/>
        <source>Simplex (one side)</source>
        <translation>Recto seul</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Auto (printer&apos;s default)</source>
        <translation>Auto (réglage de l&apos;imprimante)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Duplex - Long Side</source>
        <translation>Recto verso - bord long</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Duplex - Short Side</source>
        <translation>Recto verso - bord court</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Duplex Mode</source>
        <translation>Mode recto verso</translation>
    </message>
    <message>
        <location filename="../../windows/JLPrintMarginsWidget.cpp" line="+43"/>
        <source>Override Page Margins</source>
        <translation>Remplacer les marges</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;The margins start at the printer driver&apos;s own, turned with the page; the preview shades what the printer cannot print. Override them only for a driver that claims more margin than its printer needs: whatever lies where the printer cannot print is lost.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Les marges partent de celles du pilote de l&apos;imprimante, tournées avec la page ; l&apos;aperçu grise ce que l&apos;imprimante ne peut pas imprimer. Ne les remplacez que pour un pilote qui demande plus de marge que son imprimante n&apos;en a besoin : tout ce qui se trouve là où l&apos;imprimante ne peut pas imprimer est perdu.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Some printers don&apos;t report correct minimum margins - especially label printers. If the preview looks like it&apos;s getting cut off, you can override the driver&apos;s margins by checking this option.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="vanished">&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Certaines imprimantes, surtout les imprimantes d&apos;étiquettes, indiquent des marges minimales fausses. Si l&apos;aperçu semble rogné, cochez cette option pour remplacer les marges du pilote.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Reset Margins to Minimum</source>
        <translation>Marges au minimum</translation>
    </message>
    <message>
        <location filename="../../windows/JLPrintDialogForm.cpp" line="+169"/>
        <source>Jackloom - Print</source>
        <translation>Jackloom - Imprimer</translation>
    </message>
    <message>
        <location line="+75"/>
        <source>Printer</source>
        <translation>Imprimante</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Printer:</source>
        <translation>Imprimante :</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Page Size:</source>
        <translation>Papier :</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Pages:</source>
        <translation>Pages :</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Layout</source>
        <translation>Mise en page</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Landscape</source>
        <translation>Paysage</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Portrait</source>
        <translation>Portrait</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Diagonally</source>
        <translation>En diagonale</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Print every patchbay diagonally on every page</source>
        <translation>Imprimer chaque baie de brassage en diagonale sur chaque page</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hint: Turn off guides and sockets to fit more patchbay on the page</source>
        <translation>Astuce : masquez les repères et les prises pour faire tenir plus de baie sur la page</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Mode</source>
        <translation>Mode</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Single Patchbay</source>
        <translation>Une baie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Print only onle patchbay</source>
        <translation>N&apos;imprimer qu&apos;une baie de brassage</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Same Page</source>
        <translation>Même page</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Draw all parts of a patchbay on the same page</source>
        <translation>Dessiner toutes les parties d&apos;une baie sur la même page</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>All Patchbays</source>
        <translation>Toutes les baies</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Print all the selected patchbays and try to fit as many as possible on one page.</source>
        <translation>Imprimer toutes les baies choisies, le plus possible sur une même page.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Label Printer</source>
        <translation>Imprimante d&apos;étiquettes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Print just the label strip of each row of each patchbay.</source>
        <translation>N&apos;imprimer que la bande d&apos;étiquettes de chaque rangée de chaque baie.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ideal for label printers.</source>
        <translation>Idéal pour les imprimantes d&apos;étiquettes.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Project Overview</source>
        <translation>Vue d&apos;ensemble</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Print an overview of the whole project on one page</source>
        <translation>Imprimer une vue d&apos;ensemble du projet sur une page</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show Titles</source>
        <translation>Afficher les titres</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show Sockets</source>
        <translation>Afficher les prises</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show Sockets Labels</source>
        <translation>Afficher les étiquettes des prises</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show or hide the socket labels of termination panels</source>
        <translation>Afficher ou masquer les étiquettes des prises des panneaux de raccordement</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show Normalling</source>
        <translation>Afficher la normalisation</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show Notes</source>
        <translation>Afficher les notes</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Main Cutting Guides</source>
        <translation>Repères de coupe principaux</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Socket Cutting Guides</source>
        <translation>Repères de coupe des prises</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show Borders</source>
        <translation>Afficher les bordures</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show Empty Frame</source>
        <translation>Afficher le cadre vide</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No Gaps</source>
        <translation>Sans espaces</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Patchbays</source>
        <translation>Baies de brassage</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>All</source>
        <translation>Toutes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Select all patchbays</source>
        <translation>Sélectionner toutes les baies</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>First</source>
        <translation>Première</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Select first patchbay only</source>
        <translation>Ne sélectionner que la première baie</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Actual Size</source>
        <translation>Taille réelle</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Fit Width</source>
        <translation>Ajuster la largeur</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Fit All</source>
        <translation>Tout ajuster</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Save to PDF...</source>
        <translation>Enregistrer en PDF…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Advanced</source>
        <translation>Avancé</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Page Overlap</source>
        <translation>Chevauchement des pages</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The percentage of overlap of a patchbay between pages. </source>
        <translation>Pourcentage de chevauchement d&apos;une baie entre les pages. </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Note: Only applies to patchbays that are spread across more than 2 pages.</source>
        <translation>Remarque : ne s&apos;applique qu&apos;aux baies réparties sur plus de 2 pages.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Page Information</source>
        <translation>Informations sur la page</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Measurement Units</source>
        <translation>Unité de mesure</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Page Size</source>
        <translation>Format du papier</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Printable Area</source>
        <translation>Zone imprimable</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Page Margins</source>
        <translation>Marges de la page</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Duplex Printing</source>
        <translation>Impression recto verso</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Printer Calibration</source>
        <translation>Étalonnage de l&apos;imprimante</translation>
    </message>
    <message>
        <location line="-138"/>
        <source>Black and white</source>
        <translation>Noir et blanc</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Frames, guides and every text solid black, no cell backgrounds: for printers that print dots of one colour, such as tape and label printers</source>
        <translation>Cadres, repères et tous les textes en noir plein, sans fond de cellule : pour les imprimantes d&apos;une seule couleur, comme les imprimantes de rubans et d&apos;étiquettes</translation>
    </message>
    <message>
        <location filename="../../windows/JLPrintCalibrationWidget.cpp" line="-9"/>
        <source>Not calibrated for landscape.</source>
        <translation>Non étalonnée pour le paysage.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Not calibrated for portrait.</source>
        <translation>Non étalonnée pour le portrait.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 (landscape)</source>
        <translation>%1 (paysage)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 (portrait)</source>
        <translation>%1 (portrait)</translation>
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
        <translation>%1 x %2 mm entre les axes des traits</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Printer calibration page (%1)</source>
        <translation>Page d&apos;étalonnage de l&apos;imprimante (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Printer calibration page for %1 (%2)</source>
        <translation>Page d&apos;étalonnage de l&apos;imprimante %1 (%2)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Print this page without any scaling (&quot;actual size&quot;, not &quot;fit to page&quot;). Then measure, to a tenth of a millimetre, between the centres of the lines:
W  the width of the square, from its left line to its right line;
H  the height of the square, from its top line to its bottom line;
L  from the left edge of the paper to the square&apos;s left line;
T  from the top edge of the paper to the square&apos;s top line.
Enter them in the print dialog under Calibrate... for this printer. A printer true to scale gives W = H = %1 mm and L = T = %2 mm.</source>
        <translation>Imprimez cette page sans aucune mise à l&apos;échelle (« taille réelle », pas « ajuster à la page »). Mesurez ensuite, au dixième de millimètre, entre les axes des traits :
W  la largeur du carré, de son trait gauche à son trait droit ;
H  la hauteur du carré, de son trait supérieur à son trait inférieur ;
L  du bord gauche du papier au trait gauche du carré ;
T  du bord supérieur du papier au trait supérieur du carré.
Saisissez-les dans la boîte d&apos;impression sous Étalonner… pour cette imprimante. Une imprimante fidèle à l&apos;échelle donne W = H = %1 mm et L = T = %2 mm.</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>landscape</source>
        <translation>paysage</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>portrait</source>
        <translation>portrait</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The paper has no size.</source>
        <translation>Le papier n&apos;a pas de format.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The calibration page needs paper at least %1 x %2 mm; %3 %4 is %5 x %6 mm.</source>
        <translation>La page d&apos;étalonnage demande un papier d&apos;au moins %1 x %2 mm ; %3 %4 mesure %5 x %6 mm.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>The printer does not take the paper %1 without margins.</source>
        <translation>L&apos;imprimante n&apos;accepte pas le papier %1 sans marges.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Could not start printing on the device.</source>
        <translation>Impossible de commencer l&apos;impression sur le périphérique.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Could not finish the calibration page.</source>
        <translation>Impossible de terminer la page d&apos;étalonnage.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Printer calibration page</source>
        <translation>Page d&apos;étalonnage de l&apos;imprimante</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>The printer %1 is not installed.</source>
        <translation>L&apos;imprimante %1 n&apos;est pas installée.</translation>
    </message>
</context>
<context>
    <name>JLCalibrationStore</name>
    <message>
        <location filename="../../print/JLCalibrationStore.cpp" line="+128"/>
        <source>%1 is not a regular file.</source>
        <translation>%1 n&apos;est pas un fichier ordinaire.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 cannot be read: %2</source>
        <translation>Impossible de lire %1 : %2</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>%1 is larger than %2 bytes; it is not read.</source>
        <translation>%1 dépasse %2 octets ; il n&apos;est pas lu.</translation>
    </message>
    <message>
        <source>No temporary folder to read %1 in.</source>
        <translation type="vanished">Aucun dossier temporaire pour lire %1.</translation>
    </message>
    <message>
        <source>No temporary copy of %1 could be made.</source>
        <translation type="vanished">Impossible de faire une copie temporaire de %1.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 is not entirely an INI file; what could be read is used.</source>
        <translation>%1 n&apos;est pas entièrement un fichier INI ; ce qui a pu être lu est utilisé.</translation>
    </message>
    <message>
        <source>%1 lists more than %2 printers; the rest are ignored.</source>
        <translation type="vanished">%1 cite plus de %2 imprimantes ; les autres sont ignorées.</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Entry %1 of %2 is incomplete or malformed; it is ignored.</source>
        <translation>L&apos;entrée %1 de %2 est incomplète ou mal formée ; elle est ignorée.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Entry %1 of %2 is ignored: %3</source>
        <translation>L&apos;entrée %1 de %2 est ignorée : %3</translation>
    </message>
    <message>
        <source>No more than %1 printers can be calibrated; reset the calibration of one you no longer use.</source>
        <translation type="vanished">Au plus %1 imprimantes peuvent être étalonnées ; réinitialisez l&apos;étalonnage d&apos;une imprimante que vous n&apos;utilisez plus.</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>There is no configuration folder to keep the calibration in.</source>
        <translation>Il n&apos;y a pas de dossier de configuration où garder l&apos;étalonnage.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>No temporary folder to write the calibration in.</source>
        <translation>Aucun dossier temporaire pour écrire l&apos;étalonnage.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>The calibration could not be written.</source>
        <translation>Impossible d&apos;écrire l&apos;étalonnage.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The calibration could not be written: %1</source>
        <translation>Impossible d&apos;écrire l&apos;étalonnage : %1</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>The folder of %1 cannot be made.</source>
        <translation>Impossible de créer le dossier de %1.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Could not write %1: %2</source>
        <translation>Impossible d&apos;écrire %1 : %2</translation>
    </message>
    <message>
        <location line="-154"/>
        <source>%1 lists more than %2 calibrations; the rest are ignored.</source>
        <translation>%1 cite plus de %2 étalonnages ; les autres sont ignorés.</translation>
    </message>
    <message>
        <location line="+59"/>
        <source>No more than %1 calibrations can be kept; reset the calibration of a printer you no longer use.</source>
        <translation>Au plus %1 étalonnages peuvent être gardés ; réinitialisez l&apos;étalonnage d&apos;une imprimante que vous n&apos;utilisez plus.</translation>
    </message>
    <message>
        <location line="-13"/>
        <source>The printer&apos;s name is too long to keep a calibration for it.</source>
        <translation>Le nom de l&apos;imprimante est trop long pour garder un étalonnage.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The calibration is not saved, so that %1 is not lost: %2</source>
        <translation>L&apos;étalonnage n&apos;est pas enregistré, afin de ne pas perdre %1 : %2</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>The calibration is not changed, so that %1 is not lost: %2</source>
        <translation>L&apos;étalonnage n&apos;est pas modifié, afin de ne pas perdre %1 : %2</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>The calibrations do not fit in %1 bytes; reset the calibration of a printer you no longer use.</source>
        <translation>Les étalonnages ne tiennent pas dans %1 octets ; réinitialisez l&apos;étalonnage d&apos;une imprimante que vous n&apos;utilisez plus.</translation>
    </message>
</context>
<context>
    <name>JLFindController</name>
    <message>
        <location filename="../../windows/JLFindController.cpp" line="+114"/>
        <source>No match</source>
        <translation>Aucun résultat</translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%Ln match(es)</source>
        <translation>
            <numerusform>%Ln résultat</numerusform>
            <numerusform>%Ln résultats</numerusform>
        </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%L1 of %L2</source>
        <translation>%L1 sur %L2</translation>
    </message>
</context>
<context>
    <name>JLGifWriter</name>
    <message>
        <location filename="../../rendering/JLGifWriter.cpp" line="+100"/>
        <source>There is no image to write.</source>
        <translation>Il n&apos;y a pas d&apos;image à écrire.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>A GIF image can be at most %1 pixels wide and high; this one is %2 x %3. Use PNG.</source>
        <translation>Une image GIF ne peut dépasser %1 pixels de large et de haut ; celle-ci fait %2 x %3. Utilisez PNG.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Out of memory while writing the GIF image.</source>
        <translation>Mémoire insuffisante pour écrire l&apos;image GIF.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Could not start the GIF image: %1</source>
        <translation>Impossible de commencer l&apos;image GIF : %1</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Could not write the GIF image: %1</source>
        <translation>Impossible d&apos;écrire l&apos;image GIF : %1</translation>
    </message>
</context>
<context>
    <name>JLGridReader</name>
    <message>
        <location filename="../../project/JLGridReader.cpp" line="+140"/>
        <source>A label grid merges or outlines cells more than %1 times.</source>
        <translation>Une grille d&apos;étiquettes fusionne ou encadre des cellules plus de %1 fois.</translation>
    </message>
</context>
<context>
    <name>JLJackloomProject</name>
    <message>
        <location filename="../../project/JLJackloomProject.cpp" line="+61"/>
        <source>Could not open Jackloom file.</source>
        <translation>Impossible d&apos;ouvrir le fichier Jackloom.</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>The reading was cancelled.</source>
        <translation>La lecture a été annulée.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>There is not enough memory to read this file.</source>
        <translation>Il n&apos;y a pas assez de mémoire pour lire ce fichier.</translation>
    </message>
</context>
<context>
    <name>JLJackloomUpdatesWorker</name>
    <message>
        <location filename="../../update/JLJackloomUpdatesWorker.cpp" line="+81"/>
        <source>Could not check for updates. No Internet connection detected. Error %1</source>
        <translation>Impossible de rechercher des mises à jour. Aucune connexion Internet détectée. Erreur %1</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Could not retrieve latest version information from the server.</source>
        <translation>Impossible d&apos;obtenir du serveur les informations sur la dernière version.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The server&apos;s answer is larger than %1 bytes.</source>
        <translation>La réponse du serveur dépasse %1 octets.</translation>
    </message>
    <message numerus="yes">
        <location line="+31"/>
        <source>The server did not answer within %n second(s).</source>
        <translation>
            <numerusform>Le serveur n&apos;a pas répondu en %n seconde.</numerusform>
            <numerusform>Le serveur n&apos;a pas répondu en %n secondes.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 (HTTP status %2)</source>
        <translation>%1 (statut HTTP %2)</translation>
    </message>
</context>
<context>
    <name>JLOutputFile</name>
    <message>
        <location filename="../../base/JLOutputFile.cpp" line="+76"/>
        <source>it is a folder</source>
        <translation>c&apos;est un dossier</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>nothing reads from it</source>
        <translation>rien ne le lit</translation>
    </message>
    <message>
        <location line="+69"/>
        <source>the data could not be written</source>
        <translation>les données n&apos;ont pas pu être écrites</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>the output was already finished</source>
        <translation>la sortie était déjà terminée</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the output is not open</source>
        <translation>la sortie n&apos;est pas ouverte</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>only %1 of %2 bytes could be written</source>
        <translation>seuls %1 octets sur %2 ont pu être écrits</translation>
    </message>
    <message>
        <location line="-69"/>
        <source>it is read-only</source>
        <translation>il est en lecture seule</translation>
    </message>
</context>
<context>
    <name>JLOwnFiles</name>
    <message>
        <location filename="../../base/JLOwnFiles.cpp" line="+64"/>
        <source>The output %1 is the project itself; it would be overwritten.</source>
        <translation>La sortie %1 est le projet lui-même ; il serait écrasé.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The output %1 is the settings file; it would be overwritten.</source>
        <translation>La sortie %1 est le fichier de réglages ; il serait écrasé.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The output %1 is the viewer&apos;s own %2; it would be overwritten.</source>
        <translation>La sortie %1 est le fichier %2 du programme ; il serait écrasé.</translation>
    </message>
</context>
<context>
    <name>JLPageLayoutEngine</name>
    <message>
        <location filename="../../print/JLPageLayoutEngine.cpp" line="+90"/>
        <source>Patchbay %1 is longer than the page diagonal: columns %2 to %3 of %3 are not printed.</source>
        <translation>Le patchbay %1 est plus long que la diagonale de la page : les colonnes %2 à %3 sur %3 ne sont pas imprimées.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Patchbay %1 is longer than the page diagonal: the right end of its strips is not printed.</source>
        <translation>Le patchbay %1 est plus long que la diagonale de la page : l’extrémité droite de ses bandes n’est pas imprimée.</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>The strips are up to %1 mm high, but the printer prints only %2 mm across the tape: %3 mm along each of their edges will not print.</source>
        <translation>Les bandes mesurent jusqu&apos;à %1 mm de haut, mais l&apos;imprimante n&apos;imprime que %2 mm en travers du ruban : %3 mm le long de chacun de leurs bords ne seront pas imprimés.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>In portrait the strips run across the tape and are cut into pieces %1 mm long; choose landscape to print every strip in one piece.</source>
        <translation>En portrait, les bandes traversent le ruban et sont coupées en morceaux de %1 mm ; choisissez paysage pour imprimer chaque bande d'un seul tenant.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The strips are up to %1 mm long, but the page holds %2 mm: they are printed in pieces, on one label or page after the other.</source>
        <translation>Les bandes mesurent jusqu'à %1 mm de long, mais la page n'en contient que %2 mm : elles sont imprimées en morceaux, sur une étiquette ou une page après l'autre.</translation>
    </message>
    <message>
        <location line="+202"/>
        <source>The page margins leave %1 x %2 mm to print on; the labels need at least %3 x %4 mm.</source>
        <translation>Les marges laissent %1 x %2 mm à imprimer ; les étiquettes demandent au moins %3 x %4 mm.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The print job would need more than %1 pages; print fewer patchbays, on wider pages or with less overlap.</source>
        <translation>La tâche d&apos;impression demanderait plus de %1 pages ; imprimez moins de baies, sur des pages plus larges ou avec moins de chevauchement.</translation>
    </message>
    <message>
        <location line="+136"/>
        <source>Could not start printing on the device.</source>
        <translation>Impossible de commencer l&apos;impression sur le périphérique.</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>The device refused a new page.</source>
        <translation>Le périphérique a refusé une nouvelle page.</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Could not finish the print job.</source>
        <translation>Impossible de terminer la tâche d&apos;impression.</translation>
    </message>
</context>
<context>
    <name>JLPatchbayReader</name>
    <message>
        <location filename="../../project/JLPatchbayReader.cpp" line="+57"/>
        <source>The project has more than %1 patchbays.</source>
        <translation>Le projet compte plus de %1 baies de brassage.</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>A patchbay has %1 socket rows; at most %2 are supported.</source>
        <translation>Une baie a %1 rangées de prises ; %2 au plus sont prises en charge.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>A patchbay has %1 sockets per row; at most %2 are supported.</source>
        <translation>Une baie a %1 prises par rangée ; %2 au plus sont prises en charge.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>A patchbay has %1 text lines per socket row; at most %2 are supported.</source>
        <translation>Une baie a %1 lignes de texte par rangée de prises ; %2 au plus sont prises en charge.</translation>
    </message>
    <message>
        <location line="+143"/>
        <source>A label strip has more than %1 columns.</source>
        <translation>Une bande d&apos;étiquettes a plus de %1 colonnes.</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>A socket row lists more than %1 sockets.</source>
        <translation>Une rangée de prises en cite plus de %1.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>The socket details list more than %1 rows.</source>
        <translation>Les détails des prises citent plus de %1 rangées.</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>A patchbay lists more than %1 hardware labels.</source>
        <translation>Une baie cite plus de %1 étiquettes matérielles.</translation>
    </message>
</context>
<context>
    <name>JLPrintCorrection</name>
    <message>
        <location filename="../../print/JLPrintCorrection.cpp" line="+43"/>
        <source>between %1 % and %2 %</source>
        <translation>entre %1 % et %2 %</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>A %1 scale of %2 % is not a printer&apos;s error; the scale must be %3.</source>
        <translation>Une échelle %1 de %2 % n&apos;est pas une erreur d&apos;imprimante ; l&apos;échelle doit être %3.</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+7"/>
        <source>horizontal</source>
        <translation>horizontale</translation>
    </message>
    <message>
        <location line="-7"/>
        <location line="+7"/>
        <source>vertical</source>
        <translation>verticale</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>A %1 offset of %2 mm is not a printer&apos;s error; the offset must be within %3 mm either way.</source>
        <translation>Un décalage %1 de %2 mm n&apos;est pas une erreur d&apos;imprimante ; le décalage doit rester dans %3 mm de part et d&apos;autre.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>width</source>
        <translation>largeur</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>height</source>
        <translation>hauteur</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The measured %1 must be more than 0 mm.</source>
        <translation>La %1 mesurée doit dépasser 0 mm.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>A square measured %1 mm %2 would need a scale of %3 %, and a printer&apos;s scale is %4: measure between the centres of the square&apos;s lines.</source>
        <translation>Un carré mesuré à %1 mm de %2 demanderait une échelle de %3 %, or l&apos;échelle d&apos;une imprimante est %4 : mesurez entre les axes des traits du carré.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>wide</source>
        <translation>large</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>high</source>
        <translation>haut</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>A corner %1 mm from the paper&apos;s %2 edge would need an offset of %3 mm, and a printer&apos;s offset is within %4 mm: measure from the edge of the paper to the centre of the square&apos;s line.</source>
        <translation>Un coin à %1 mm du bord %2 du papier demanderait un décalage de %3 mm, or le décalage d&apos;une imprimante reste dans %4 mm : mesurez du bord du papier à l&apos;axe du trait du carré.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>left</source>
        <translation>gauche</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>top</source>
        <translation>supérieur</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Calibrated: X %1 %, Y %2 %, offset %3, %4 mm</source>
        <translation>Étalonnée : X %1 %, Y %2 %, décalage %3, %4 mm</translation>
    </message>
</context>
<context>
    <name>JLPrintJob</name>
    <message numerus="yes">
        <location filename="../../print/JLPrintJob.cpp" line="+78"/>
        <source>The layout has %n page(s).</source>
        <translation>
            <numerusform>La mise en page a %n page.</numerusform>
            <numerusform>La mise en page a %n pages.</numerusform>
        </translation>
    </message>
    <message>
        <location line="-36"/>
        <source>%1 – labels</source>
        <translation>%1 – étiquettes</translation>
    </message>
</context>
<context>
    <name>JLProjectFile</name>
    <message>
        <location filename="../../project/JLProjectFile.cpp" line="+321"/>
        <source>The file is larger than %1 MB; no project is that large.</source>
        <translation>Le fichier dépasse %1 Mo ; aucun projet n&apos;est aussi gros.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The file does not exist.</source>
        <translation>Le fichier n&apos;existe pas.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This is a folder, not a project file.</source>
        <translation>C&apos;est un dossier, pas un fichier de projet.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This is not a regular file, so it is no project file.</source>
        <translation>Ce n&apos;est pas un fichier ordinaire, donc pas un fichier de projet.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>No valid project key is configured: %1.</source>
        <translation>Aucune clé de projet valide n&apos;est configurée : %1.</translation>
    </message>
    <message>
        <location line="-68"/>
        <source>The reading was cancelled.</source>
        <translation>La lecture a été annulée.</translation>
    </message>
</context>
<context>
    <name>JLProjectReader</name>
    <message>
        <location filename="../../project/JLProjectReader.cpp" line="+104"/>
        <source>The project has more than %1 sockets.</source>
        <translation>Le projet compte plus de %1 prises.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The label grids of this project merge or outline cells more than %1 times.</source>
        <translation>Les grilles d&apos;étiquettes de ce projet fusionnent ou encadrent des cellules plus de %1 fois.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>A patchbay has %1 label cells; at most %2 are supported.</source>
        <translation>Une baie a %1 cellules d&apos;étiquettes ; %2 au plus sont prises en charge.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The project has more than %1 label cells.</source>
        <translation>Le projet compte plus de %1 cellules d&apos;étiquettes.</translation>
    </message>
</context>
<context>
    <name>JLSafeRead</name>
    <message>
        <location filename="../../base/JLSafeRead.cpp" line="+57"/>
        <location line="+14"/>
        <source>This is a folder, not a file.</source>
        <translation>C&apos;est un dossier, pas un fichier.</translation>
    </message>
    <message>
        <location line="-13"/>
        <location line="+15"/>
        <source>This is not a regular file.</source>
        <translation>Ce n&apos;est pas un fichier ordinaire.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>The file is larger than %1 bytes.</source>
        <translation>Le fichier dépasse %1 octets.</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>No private copy of the file could be made to read it.</source>
        <translation>Impossible de faire une copie privée du fichier pour le lire.</translation>
    </message>
    <message>
        <location line="-84"/>
        <location line="+8"/>
        <location line="+22"/>
        <source>The file does not exist.</source>
        <translation>Le fichier n&apos;existe pas.</translation>
    </message>
</context>
<context>
    <name>JLSceneExporter</name>
    <message>
        <location filename="../../rendering/JLSceneExporter.cpp" line="+90"/>
        <source>&quot;%1&quot; does not name an image format; use .png, .jpg, .gif or .bmp.</source>
        <translation>« %1 » ne désigne aucun format d&apos;image ; utilisez .png, .jpg, .gif ou .bmp.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>There is nothing to export.</source>
        <translation>Il n&apos;y a rien à exporter.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The image would be %1 x %2 pixels, more than the %3 megapixels an image export may have. Choose a lower resolution or fewer patchbays.</source>
        <translation>L&apos;image ferait %1 x %2 pixels, plus que les %3 mégapixels permis pour un export d&apos;image. Choisissez une résolution plus basse ou moins de baies.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>A GIF image can be at most %1 pixels wide and high; this one would be %2 x %3. Use PNG.</source>
        <translation>Une image GIF ne peut dépasser %1 pixels de large et de haut ; celle-ci ferait %2 x %3. Utilisez PNG.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The image of %1 × %2 pixels is too large.</source>
        <translation>L&apos;image de %1 × %2 pixels est trop grande.</translation>
    </message>
    <message>
        <location line="+28"/>
        <location line="+20"/>
        <location line="+10"/>
        <source>Could not save the image to %1: %2</source>
        <translation>Impossible d&apos;enregistrer l&apos;image dans %1 : %2</translation>
    </message>
    <message>
        <location line="+10"/>
        <location line="+28"/>
        <location line="+3"/>
        <source>Could not export to PDF %1: %2</source>
        <translation>Impossible d&apos;exporter vers le PDF %1 : %2</translation>
    </message>
    <message>
        <location line="-15"/>
        <source>Could not export to PDF %1: the PDF could not be started.</source>
        <translation>Impossible d&apos;exporter vers le PDF %1 : le PDF n&apos;a pas pu être commencé.</translation>
    </message>
    <message>
        <location line="+25"/>
        <location line="+10"/>
        <source>Could not export to SVG %1: %2</source>
        <translation>Impossible d&apos;exporter vers le SVG %1 : %2</translation>
    </message>
</context>
<context>
    <name>JLSvgWriter</name>
    <message>
        <location filename="../../rendering/JLSvgWriter.cpp" line="+350"/>
        <source>There is nothing to export.</source>
        <translation>Il n&apos;y a rien à exporter.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The drawing is too large to export.</source>
        <translation>Le dessin est trop grand pour être exporté.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>The SVG drawing would hold up to %1 million characters, more than the %2 million an SVG export may have. Choose fewer patchbays.</source>
        <translation>Le dessin SVG contiendrait jusqu&apos;à %1 millions de caractères, plus que les %2 millions permis pour un export SVG. Choisissez moins de baies.</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>The SVG drawing could not be started.</source>
        <translation>Le dessin SVG n&apos;a pas pu être commencé.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The SVG drawing could not be written: the generator&apos;s output was not as expected.</source>
        <translation>Le dessin SVG n&apos;a pas pu être écrit : la sortie du générateur n&apos;était pas celle attendue.</translation>
    </message>
</context>
<context>
    <name>JLUpdateAuthenticity</name>
    <message>
        <location filename="../../update/JLUpdateAuthenticity.cpp" line="+63"/>
        <source>The downloaded installer is not signed.</source>
        <translation>Le programme d&apos;installation téléchargé n&apos;est pas signé.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The signature of the downloaded installer is not valid (code 0x%1).</source>
        <translation>La signature du programme d&apos;installation téléchargé n&apos;est pas valide (code 0x%1).</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>The file is too large.</source>
        <translation>Le fichier est trop gros.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>No public key for checking updates is configured.</source>
        <translation>Aucune clé publique de vérification des mises à jour n&apos;est configurée.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The public key for checking updates could not be read: %1</source>
        <translation>Impossible de lire la clé publique de vérification des mises à jour : %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The configured file is not a public key in PEM form.</source>
        <translation>Le fichier configuré n&apos;est pas une clé publique au format PEM.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>No signature was found for the downloaded update.</source>
        <translation>Aucune signature n&apos;a été trouvée pour la mise à jour téléchargée.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The signature of the downloaded update could not be read.</source>
        <translation>Impossible de lire la signature de la mise à jour téléchargée.</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+16"/>
        <source>The downloaded update could not be read: %1</source>
        <translation>Impossible de lire la mise à jour téléchargée : %1</translation>
    </message>
    <message>
        <location line="-9"/>
        <source>The configured public key cannot check SHA-256 signatures.</source>
        <translation>La clé publique configurée ne peut pas vérifier de signatures SHA-256.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>The signature of the downloaded update could not be checked.</source>
        <translation>Impossible de vérifier la signature de la mise à jour téléchargée.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The signature does not match the downloaded update.</source>
        <translation>La signature ne correspond pas à la mise à jour téléchargée.</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>The downloaded update could not be found.</source>
        <translation>La mise à jour téléchargée est introuvable.</translation>
    </message>
</context>
<context>
    <name>JLUserFolders</name>
    <message>
        <location filename="../../base/JLUserFolders.cpp" line="+41"/>
        <source>The system names no such folder.</source>
        <translation>Le système n&apos;indique aucun dossier de ce type.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 is not a folder.</source>
        <translation>%1 n&apos;est pas un dossier.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The folder %1 does not exist.</source>
        <translation>Le dossier %1 n&apos;existe pas.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The folder %1 cannot be made.</source>
        <translation>Impossible de créer le dossier %1.</translation>
    </message>
</context>
<context>
    <name>JLViewerSettings</name>
    <message>
        <location filename="../../base/JLViewerSettings.cpp" line="+113"/>
        <source>%1 cannot be read: %2</source>
        <translation>Impossible de lire %1 : %2</translation>
    </message>
    <message>
        <source>%1 is not a regular file.</source>
        <translation type="vanished">%1 n&apos;est pas un fichier ordinaire.</translation>
    </message>
    <message>
        <source>%1 is larger than %2 bytes; it is not read.</source>
        <translation type="vanished">%1 dépasse %2 octets ; il n&apos;est pas lu.</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>There is no configuration folder to keep the viewer&apos;s settings in.</source>
        <translation>Il n&apos;y a pas de dossier de configuration où garder les réglages du programme.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The folder %1 cannot be made.</source>
        <translation>Impossible de créer le dossier %1.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 cannot be written.</source>
        <translation>Impossible d&apos;écrire %1.</translation>
    </message>
</context>
<context>
    <name>JLWorkProgress</name>
    <message>
        <location filename="../../windows/JLWorkProgress.cpp" line="+46"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>JLXlsxWriter</name>
    <message>
        <location filename="../../workbook/JLXlsxWriter.cpp" line="+294"/>
        <source>Could not create a temporary folder: %1</source>
        <translation>Impossible de créer un dossier temporaire : %1</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Could not start a workbook.</source>
        <translation>Impossible de commencer un classeur.</translation>
    </message>
    <message>
        <location line="+21"/>
        <location line="+32"/>
        <location line="+187"/>
        <source>The workbook is closed.</source>
        <translation>Le classeur est fermé.</translation>
    </message>
    <message>
        <location line="-213"/>
        <source>The sheet name &quot;%1&quot; cannot be used: %2</source>
        <translation>Le nom de feuille « %1 » n&apos;est pas utilisable : %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Could not add the sheet &quot;%1&quot;.</source>
        <translation>Impossible d&apos;ajouter la feuille « %1 ».</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>There is no sheet named &quot;%1&quot;.</source>
        <translation>Il n&apos;y a pas de feuille nommée « %1 ».</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>No sheet is selected.</source>
        <translation>Aucune feuille n&apos;est sélectionnée.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Row %1, column %2 lies outside the sheet.</source>
        <translation>La ligne %1, colonne %2 est hors de la feuille.</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>%1 cannot be written as a number.</source>
        <translation>%1 ne peut pas être écrit comme nombre.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>A value of type %1 cannot be written into a cell.</source>
        <translation>Une valeur de type %1 ne peut pas être écrite dans une cellule.</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>The picture is empty.</source>
        <translation>L&apos;image est vide.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The picture could not be encoded.</source>
        <translation>L&apos;image n&apos;a pas pu être encodée.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>A merged range needs at least two cells.</source>
        <translation>Une plage fusionnée demande au moins deux cellules.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The range overlaps a merged range.</source>
        <translation>La plage chevauche une plage fusionnée.</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Could not create a cell format.</source>
        <translation>Impossible de créer un format de cellule.</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>Could not build the workbook: %1</source>
        <translation>Impossible de construire le classeur : %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Could not read the built workbook: %1</source>
        <translation>Impossible de lire le classeur construit : %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+5"/>
        <location line="+4"/>
        <source>Could not write %1: %2</source>
        <translation>Impossible d&apos;écrire %1 : %2</translation>
    </message>
</context>
</TS>
