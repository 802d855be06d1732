# bash completion for nubi                                  -*- shell-script -*-

_nubi() {
    local cur prev words cword
    if declare -F _init_completion >/dev/null; then
        _init_completion || return
    else
        words=("${COMP_WORDS[@]}") cword=$COMP_CWORD
        cur=${words[cword]} prev=${words[cword - 1]}
    fi

    local commands="ports find read send show export import diff check new schema"
    local global="--port --length --quiet --api --format --backup --version --help"

    case $prev in
        --api)
            COMPREPLY=($(compgen -W "alsa jack" -- "$cur"))
            return
            ;;
        --format)
            COMPREPLY=($(compgen -W "nubi json" -- "$cur"))
            return
            ;;
        --port | --length)
            return
            ;;
    esac

    # The command is the first word that is no option or option value.
    local i command=
    for ((i = 1; i < cword; i++)); do
        case ${words[i]} in
            --port | --length | --api | --format) ((i++)) ;;
            -*) ;;
            *)
                command=${words[i]}
                break
                ;;
        esac
    done

    if [[ -z $command ]]; then
        if [[ $cur == -* ]]; then
            COMPREPLY=($(compgen -W "$global" -- "$cur"))
        else
            COMPREPLY=($(compgen -W "$commands" -- "$cur"))
        fi
        return
    fi

    local options=
    case $command in
        ports | read | new) options="--json" ;;
        send) options="--no-verify" ;;
        export | import | schema) options="--output" ;;
        check) options="--ranges-only" ;;
    esac
    if [[ $cur == -* ]]; then
        COMPREPLY=($(compgen -W "$options $global" -- "$cur"))
        return
    fi

    case $command in
        ports | find) return ;;
        diff) COMPREPLY=($(compgen -W "device" -- "$cur")) ;;
    esac
    # Scene files and the JSON form, and folders on the way to them.
    local IFS=$'\n'
    COMPREPLY+=($(compgen -d -S / -- "$cur"))
    COMPREPLY+=($(compgen -f -X '!*.@(nubi|NUBI|json|JSON)' -- "$cur"))
    [[ ${#COMPREPLY[@]} -eq 1 && ${COMPREPLY[0]} == */ ]] && compopt -o nospace 2>/dev/null
    return 0
} &&
    complete -F _nubi nubi
