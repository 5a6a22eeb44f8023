#include "app/Register.h"
