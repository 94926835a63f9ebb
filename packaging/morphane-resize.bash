# Bash completion of morphane-resize: its options, the values of
# --direction, --fit and --energy, pictures and marks files for the inputs, -m, --keep and
# --discard, and for -o a file (one input) or a folder.

_morphane_resize()
{
    local current previous
    current="${COMP_WORDS[COMP_CWORD]}"
    previous="${COMP_WORDS[COMP_CWORD-1]}"
    COMPREPLY=()

    case "$previous" in
        --direction)
            mapfile -t COMPREPLY < <(compgen -W "auto horizontal vertical" -- "$current")
            return
            ;;
        --fit)
            mapfile -t COMPREPLY < <(compgen -W "refuse scale" -- "$current")
            return
            ;;
        --energy)
            mapfile -t COMPREPLY < <(compgen -W "sobel across" -- "$current")
            return
            ;;
        -o|--output|-m|--marks|--keep|--discard)
            compopt -o filenames 2>/dev/null
            mapfile -t COMPREPLY < <(compgen -f -- "$current")
            return
            ;;
        -s|--size|--amount|-q|--quality|-j|--jobs)
            # A number or a size: nothing to offer.
            return
            ;;
    esac

    if [[ "$current" == -* ]]; then
        mapfile -t COMPREPLY < <(compgen -W "-s --size --amount --fit --energy --remove --no-restore --direction
            -m --marks --keep --discard -o --output -q --quality -j --jobs --overwrite
            --skip-existing --verbose --protect-faces -h --help --version" -- "$current")
        return
    fi
    compopt -o filenames 2>/dev/null
    mapfile -t COMPREPLY < <(compgen -f -- "$current")
}

complete -F _morphane_resize morphane-resize
