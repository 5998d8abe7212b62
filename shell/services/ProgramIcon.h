#pragma once

#include <QIcon>
#include <QPixmap>

// The program's icon (32 by 32, 16 colours), built into the program as a resource.
QPixmap ProgramIconPixmap();

// The same picture as a window icon.
QIcon ProgramIcon();
