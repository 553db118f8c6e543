// This file is compiled with the execution character set Windows-1252 (see
// CMakeLists.txt), as texts.cpp is.
#include "editor/config/menu_texts.h"

#include "editor/config/texts.h"

namespace orvex {
namespace {

constexpr int kMenuTextCount = static_cast<int>(MenuText::Count);

// One row per text, one column per language: English, French, German,
// Italian, Spanish. Within a menu every letter after "&" differs.
const char* const kMenuTexts[kMenuTextCount][kLanguageCount] = {
    {"&File", "&Fichier", "&Datei", "&File", "&Archivo"},
    {"&Import...", "&Importer...", "&Importieren...", "&Importa...", "&Importar..."},
    {"&Export...", "&Exporter...", "&Exportieren...", "E&sporta...", "&Exportar..."},
    {"&Quit", "&Quitter", "&Beenden", "&Esci", "&Salir"},
    {"&Edit", "É&dition", "&Bearbeiten", "&Modifica", "&Edición"},
    {"&Undo", "&Annuler", "&Rückgängig", "&Annulla", "&Deshacer"},
    {"Cu&t", "Co&uper", "&Ausschneiden", "&Taglia", "Cor&tar"},
    {"&Copy", "&Copier", "&Kopieren", "&Copia", "&Copiar"},
    {"&Paste", "C&oller", "&Einfügen", "&Incolla", "&Pegar"},
    {"Select &all", "&Tout sélectionner", "Alle&s markieren", "&Seleziona tutto",
     "&Seleccionar todo"},
    {"C&olour", "Cou&leur", "&Farbe", "Co&lore", "Co&lor"},
    {"&Flashing", "Cli&gnotant", "B&linkend", "La&mpeggiante", "&Intermitente"},
    {"Display &mode", "&Mode d'affichage", "Anzeige&modus", "Mo&do di visualizzazione",
     "&Modo de presentación"},
    {"&Message", "&Message", "&Mitteilung", "Me&ssaggio", "&Mensaje"},
    {"&New", "&Nouveau", "&Neu", "&Nuovo", "&Nuevo"},
    {"&Delete...", "&Supprimer...", "&Löschen...", "&Elimina...", "&Borrar..."},
    {"&On/Off", "&Valide/Invalide", "&Ein/Aus", "&Abilita/Disabilita", "&Activar/Desactivar"},
    {"&Header", "En&tête", "&Kopfzeile", "&Intestazione", "&Título"},
    {"&First", "&Premier", "E&rste", "&Primo", "&Primero"},
    {"&Previous", "Pré&cédent", "&Vorherige", "Pre&cedente", "Ant&erior"},
    {"Ne&xt", "Suiv&ant", "Nä&chste", "Se&guente", "Si&guiente"},
    {"&Last", "&Dernier", "Le&tzte", "&Ultimo", "Últi&mo"},
    {"&Sign", "&Afficheur", "Dis&play", "&Display", "&Display"},
    {"&Preview this message", "A&perçu de ce message", "Mitteilungs-&Vorschau",
     "&Anteprima del messaggio", "&Vista previa del mensaje"},
    {"Send &All", "&Envoyer tout", "Alle &senden", "&Invia tutti", "&Enviar todo"},
    {"P&lay on screen", "&Jouer à l'écran", "Am &Bildschirm abspielen", "&Riproduci sullo schermo",
     "&Reproducir en pantalla"},
    {"&Configure the sign...", "&Configurer l'afficheur...", "Display &konfigurieren...",
     "&Configura il display...", "&Configurar el display..."},
    {"&Help", "A&ide", "&Hilfe", "A&iuto", "A&yuda"},
    {"&Guide", "&Guide", "&Anleitung", "&Guida", "&Guía"},
    {"&About", "À &propos", "Ü&ber", "&Informazioni", "&Acerca de"},
    {"Delete message %d?\nThe messages after it move up by one.",
     "Supprimer le message %d ?\nLes messages suivants remontent d'un rang.",
     "Mitteilung %d löschen?\nDie folgenden Mitteilungen rücken um eins auf.",
     "Eliminare il messaggio %d?\nI messaggi seguenti salgono di un posto.",
     "¿Borrar el mensaje %d?\nLos mensajes siguientes suben un puesto."},
    {"The configuration of the sign has opened in its own window.\n"
     "Start the editor again to work with what it saves.",
     "La configuration de l'afficheur s'est ouverte dans sa propre fenêtre.\n"
     "Relancez l'éditeur pour travailler avec ce qu'elle enregistre.",
     "Die Display-Konfiguration läuft in einem eigenen Fenster.\n"
     "Starten Sie den Editor neu, um mit den gespeicherten Einstellungen zu arbeiten.",
     "La configurazione del display si è aperta in una finestra propria.\n"
     "Riavviate l'editor per lavorare con le impostazioni salvate.",
     "La configuración del display se ha abierto en su propia ventana.\n"
     "Inicie el editor de nuevo para trabajar con los ajustes guardados."},
    {"The configuration program could not be started:\n%s\n"
     "Start Orvex Messaging Software Configuration from the desktop menu.",
     "Le programme de configuration n'a pas pu démarrer :\n%s\n"
     "Lancez Orvex Messaging Software Configuration depuis le menu du bureau.",
     "Das Konfigurationsprogramm konnte nicht gestartet werden:\n%s\n"
     "Starten Sie Orvex Messaging Software Configuration aus dem Menü des Desktops.",
     "Il programma di configurazione non è partito:\n%s\n"
     "Avviate Orvex Messaging Software Configuration dal menu del desktop.",
     "No se pudo iniciar el programa de configuración:\n%s\n"
     "Inicie Orvex Messaging Software Configuration desde el menú del escritorio."},
    {"Import messages", "Importer des messages", "Mitteilungen importieren", "Importa messaggi",
     "Importar mensajes"},
    {"Export the messages", "Exporter les messages", "Mitteilungen exportieren",
     "Esporta i messaggi", "Exportar los mensajes"},
    {"Messages in %s: %d.\nReplace every message of this folder by them?\n"
     "The messages now in the folder are lost unless you exported them.",
     "Messages dans %s : %d.\nRemplacer tous les messages de ce dossier par eux ?\n"
     "Les messages actuels du dossier sont perdus si vous ne les avez pas exportés.",
     "Mitteilungen in %s: %d.\nAlle Mitteilungen dieses Ordners durch sie ersetzen?\n"
     "Die jetzigen Mitteilungen des Ordners gehen verloren, wenn Sie sie nicht exportiert haben.",
     "Messaggi in %s: %d.\nSostituire tutti i messaggi di questa cartella con essi?\n"
     "I messaggi attuali della cartella vanno persi se non li avete esportati.",
     "Mensajes en %s: %d.\n¿Sustituir todos los mensajes de esta carpeta por ellos?\n"
     "Los mensajes actuales de la carpeta se pierden si no los ha exportado."},
    {"%s cannot be imported:\n%s\nNo message was changed.",
     "%s ne peut pas être importé :\n%s\nAucun message n'a été modifié.",
     "%s kann nicht importiert werden:\n%s\nKeine Mitteilung wurde geändert.",
     "%s non può essere importato:\n%s\nNessun messaggio è stato modificato.",
     "%s no se puede importar:\n%s\nNingún mensaje ha cambiado."},
    {"The import did not succeed:\n%s", "L'importation n'a pas abouti :\n%s",
     "Der Import ist nicht gelungen:\n%s", "L'importazione non è riuscita:\n%s",
     "La importación no se ha completado:\n%s"},
    {"Messages imported: %d. Message 1 is shown.", "Messages importés : %d. Le message 1 est affiché.",
     "Importierte Mitteilungen: %d. Mitteilung 1 wird angezeigt.",
     "Messaggi importati: %d. È mostrato il messaggio 1.",
     "Mensajes importados: %d. Se muestra el mensaje 1."},
    {"Messages written: %d, to %s.", "Messages écrits : %d, dans %s.",
     "Geschriebene Mitteilungen: %d, in %s.", "Messaggi scritti: %d, in %s.",
     "Mensajes escritos: %d, en %s."},
    {"The messages could not be written to %s:\n%s\nNothing was exported.",
     "Les messages n'ont pas pu être écrits dans %s :\n%s\nRien n'a été exporté.",
     "Die Mitteilungen konnten nicht in %s geschrieben werden:\n%s\nNichts wurde exportiert.",
     "Impossibile scrivere i messaggi in %s:\n%s\nNon è stato esportato nulla.",
     "No se pudieron escribir los mensajes en %s:\n%s\nNo se ha exportado nada."},
};

}  // namespace

const char* menuText(char language, MenuText text) {
  const int index = static_cast<int>(text);
  return kMenuTexts[index >= 0 && index < kMenuTextCount ? index : 0][languageColumn(language)];
}

}  // namespace orvex
