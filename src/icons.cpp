#include "icons.h"

#include <QSize>
#include <QString>

namespace squamora {

QIcon PictureIcon(QStringView name) {
    QIcon icon;
    for (int size : {16, 24, 32, 48})
        icon.addFile(QStringLiteral(":/pictures/%1-%2.png").arg(name).arg(size), QSize(size, size));
    return icon;
}

}  // namespace squamora
