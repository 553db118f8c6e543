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
};

}  // namespace

const char* menuText(char language, MenuText text) {
  const int index = static_cast<int>(text);
  return kMenuTexts[index >= 0 && index < kMenuTextCount ? index : 0][languageColumn(language)];
}

}  // namespace orvex
