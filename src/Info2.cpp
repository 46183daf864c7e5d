#include "Info2.h"
