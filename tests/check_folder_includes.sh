#!/bin/sh
# The level reaches the ninja only through game/play/LevelHooks.h: the folders
# that make up a level (its play controller and services, its objects, enemies
# and bosses) never include the ninja's folder, so includes between game/player
# and the rest run one way. Run from anywhere; the argument is the source root.
root="${1:-$(dirname "$0")/..}"
status=0
for folder in play level enemies bosses; do
    found=$(grep -rn --include='*.h' --include='*.cpp' '#include "game/player/' "$root/game/$folder")
    if [ -n "$found" ]; then
        echo "game/$folder includes game/player (reach the ninja through game/play/LevelHooks.h):"
        echo "$found"
        status=1
    fi
done
exit $status
