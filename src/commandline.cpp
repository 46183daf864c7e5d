// SPDX-FileCopyrightText: 2026 Das Squamora-Team
// SPDX-License-Identifier: MIT

#include "commandline.h"

#include "helplaunch.h"
#include "inifile.h"
#include "logbook_location.h"

#include <QString>

#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace squamora {

namespace {

constexpr std::string_view kAbout =
    "Aufruf: squamora [OPTION]\n"
    "\n"
    "Squamora berechnet zu einer Fischart aus der Länge eines Fisches in cm das\n"
    "zu erwartende Gewicht in g, oder aus dem Gewicht die Länge, über den\n"
    "K-Faktor der Art: Gewicht = K × Länge³ / 100. Ohne Option öffnet es sein\n"
    "Fenster. Andere Argumente wertet Squamora nicht aus; die allgemeinen\n"
    "Optionen von Qt (etwa -platform wayland) wirken wie bei jedem Qt-Programm.\n"
    "\n"
    "Optionen:\n"
    "  -h, --help     diese Hilfe zeigen und beenden\n"
    "      --version  die Version zeigen und beenden\n"
    "\n"
    "Weitere Fischarten stehen in Einstellungsdateien, im Abschnitt [K-Faktor]\n"
    "eine Zeile Name=K-Faktor je Art. Sie werden beim Start in dieser\n"
    "Reihenfolge gelesen, ihre Arten folgen den 21 eingebauten.\n";

// One kind of file with the places where it lies, each on a line of its own.
void AppendPlaces(std::string& text, std::string_view kind, const std::vector<std::string>& places) {
    text += "  ";
    text += kind;
    text += ":\n";
    for (const std::string& place : places)
        text += "    " + place + '\n';
    if (places.empty())
        text += "    (keine)\n";
}

std::vector<std::string> Listed(const std::string& place) {
    return place.empty() ? std::vector<std::string>() : std::vector<std::string>{place};
}

std::string HelpDocumentPlaces() {
    const std::string programFolder = std::filesystem::path(ExeName()).parent_path().string();
    return "squamora.htm im Arbeitsverzeichnis, sonst " +
           InstalledHelpDocument(QString::fromStdString(programFolder)).toStdString();
}

// The places of this run: where its settings files and its catch log lie
// follows from the program's own place and from the environment.
std::string UsageText() {
    std::string text(kAbout);
    text += '\n';
    text += "Dateien:\n";
    AppendPlaces(text, "Einstellungen neben dem Programm", Listed(SettingsFileName()));
    AppendPlaces(text, "Einstellungen für alle Benutzer", SystemSettingsFileNames());
    AppendPlaces(text, "Eigene Einstellungen", Listed(UserSettingsFileName()));
    AppendPlaces(text, "Fangbuch (beim ersten gespeicherten Fang angelegt)", Listed(LogbookFileName()));
    AppendPlaces(text, "Hilfedokument", {HelpDocumentPlaces()});
    text += "\nMehr dazu: man squamora\n";
    return text;
}

int Print(const std::string& text) {
    std::fputs(text.c_str(), stdout);
    if (std::fflush(stdout) == 0 && !std::ferror(stdout))
        return 0;
    std::fputs("squamora: Die Ausgabe lässt sich nicht schreiben.\n", stderr);
    return 1;
}

}  // namespace

std::optional<int> AnswerCommandLine(int argc, const char* const argv[]) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--help" || argument == "-h")
            return Print(UsageText());
        if (argument == "--version")
            return Print("squamora " SQUAMORA_VERSION "\n");
    }
    return std::nullopt;
}

}  // namespace squamora
