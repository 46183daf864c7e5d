#include "helplaunch.h"
