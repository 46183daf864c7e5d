#include "Info.h"
