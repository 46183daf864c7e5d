// SPDX-FileCopyrightText: 2026 Das Squamora-Team
// SPDX-License-Identifier: MIT
#pragma once
// What the window "Fangbuch" keeps of its layout between runs, in
// $XDG_STATE_HOME/squamora/logwindow.ini (see LayoutFile): its size and
// place, the split between table and plot, the columns' widths, the order
// and the filter's species and water (not its year, which would hide a
// newly saved catch). Nothing is read before Restore() and nothing written
// before Save(). A part that does not fit is left out: widths saved for
// other columns, an order by a column that is not there, a choice that the
// filter no longer offers.

#include "layoutfile.h"

class QComboBox;
class QSplitter;
class QTableView;
class QWidget;

namespace squamora {

class LogWindowLayout {
public:
    struct Parts {
        QWidget& window;
        QSplitter& split;
        QTableView& table;
        QComboBox& species;
        QComboBox& water;
    };

    // fileName: where the layout lies; by default the user's state folder's.
    explicit LogWindowLayout(QString fileName = DefaultFileName());
    static QString DefaultFileName();

    // Reads the file and lays out the window, the split, the columns and
    // the order as they were saved; the filter waits for ChooseFilter.
    void Restore(const Parts& parts);
    // Chooses the saved species and water where the filter offers them,
    // once, after Restore, without announcing the change.
    void ChooseFilter(QComboBox& species, QComboBox& water);
    // Writes the layout as it is now; false where the file cannot be written.
    bool Save(const Parts& parts);

private:
    LayoutFile FFile;
    bool FFilterPending = false;
};

}  // namespace squamora
