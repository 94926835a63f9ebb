<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="en">
<context>
    <name>MainWindow</name>
    <message>
        <source>Open...</source>
        <translation>Openen...</translation>
    </message>
    <message>
        <source>Open an existing file</source>
        <translation>Een bestaand bestand openen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>Save the image</source>
        <translation>De afbeelding opslaan</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>Opslaan als...</translation>
    </message>
    <message>
        <source>Save the image under a new name</source>
        <translation>De afbeelding onder een nieuwe naam opslaan</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Close this image</source>
        <translation>Deze afbeelding sluiten</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Afsluiten</translation>
    </message>
    <message>
        <source>Exit the application</source>
        <translation>Het programma afsluiten</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>Naar klembord kopiëren</translation>
    </message>
    <message>
        <source>Copy image to clipboard</source>
        <translation>Afbeelding naar het klembord kopiëren</translation>
    </message>
    <message>
        <source>Paste from Clipboard</source>
        <translation>Plakken vanaf klembord</translation>
    </message>
    <message>
        <source>Load the image from clipboard</source>
        <translation>De afbeelding vanaf het klembord laden</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>Lijst wissen</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Ongedaan maken</translation>
    </message>
    <message>
        <source>Undo the last action</source>
        <translation>De laatste actie ongedaan maken</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Opnieuw</translation>
    </message>
    <message>
        <source>Redo the previously undone action</source>
        <translation>De laatst ongedaan gemaakte actie opnieuw uitvoeren</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Voorkeuren</translation>
    </message>
    <message>
        <source>Changes the general program settings</source>
        <translation>Wijzigt de algemene programma-instellingen</translation>
    </message>
    <message>
        <source>Clear Selection</source>
        <translation>Selectie wissen</translation>
    </message>
    <message>
        <source>Resize</source>
        <translation>Formaat wijzigen</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Inzoomen</translation>
    </message>
    <message>
        <source>Normal View</source>
        <translation>Normale weergave</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Uitzoomen</translation>
    </message>
    <message>
        <source>Zoom to Fit</source>
        <translation>Passend in venster</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Over</translation>
    </message>
    <message>
        <source>Show the application&apos;s About box</source>
        <translation>Informatie over het programma tonen</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Show the application&apos;s Help</source>
        <translation>De help van het programma tonen</translation>
    </message>
    <message>
        <source>Welcome</source>
        <translation>Welkom</translation>
    </message>
    <message>
        <source>Show the application&apos;s Welcome </source>
        <translation>Het welkomstscherm van het programma tonen</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Gum</translation>
    </message>
    <message>
        <source>Erase markings</source>
        <translation>Markeringen wissen</translation>
    </message>
    <message>
        <source>UnImportant</source>
        <translation>Onbelangrijk</translation>
    </message>
    <message>
        <source>Mark Unimportant features</source>
        <translation>Onbelangrijke onderdelen markeren</translation>
    </message>
    <message>
        <source>Important</source>
        <translation>Belangrijk</translation>
    </message>
    <message>
        <source>Mark Important features</source>
        <translation>Belangrijke onderdelen markeren</translation>
    </message>
    <message>
        <source>Marker</source>
        <translation>Penseel</translation>
    </message>
    <message>
        <source>Paint over object you want to select</source>
        <translation>Schilder over het object dat u wilt selecteren</translation>
    </message>
    <message>
        <source>Lasso</source>
        <translation>Lasso</translation>
    </message>
    <message>
        <source>Creates free-hand selection</source>
        <translation>Maakt een selectie uit de vrije hand</translation>
    </message>
    <message>
        <source>Polygonal Lasso</source>
        <translation>Veelhoeklasso</translation>
    </message>
    <message>
        <source>Creates polygonal selection.</source>
        <translation>Maakt een veelhoekige selectie.</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Bestand</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bewerken</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Beeld</translation>
    </message>
    <message>
        <source>Recent Files</source>
        <translation>Recente bestanden</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Gereed</translation>
    </message>
    <message>
        <source>Marker
Size</source>
        <translation>Penseel-
grootte</translation>
    </message>
    <message>
        <source>Resizing...</source>
        <translation>Formaat wijzigen...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
</context>
</TS>
