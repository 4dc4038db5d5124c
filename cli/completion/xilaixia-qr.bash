# bash completion for xilaixia-qr
_xilaixia_qr() {
    local cur prev
    COMPREPLY=()
    cur=${COMP_WORDS[COMP_CWORD]}
    prev=${COMP_WORDS[COMP_CWORD-1]}

    case $prev in
        -t|--format)
            COMPREPLY=($(compgen -W "bmp png pbm pgm pam xpm xbm svg eps pdf txt ascii asciii utf8 utf8i ansi ansiutf8 datauri" -- "$cur"))
            return ;;
        -l|--level)
            COMPREPLY=($(compgen -W "L M Q H" -- "$cur"))
            return ;;
        --encoding)
            COMPREPLY=($(compgen -W "utf-8 gbk gb18030 big5 latin1" -- "$cur"))
            return ;;
        --dark|--light)
            COMPREPLY=($(compgen -W "000000 FFFFFF transparent" -- "$cur"))
            return ;;
        -i|--input|--batch)
            COMPREPLY=($(compgen -f -- "$cur"))
            return ;;
        -o|--output)
            COMPREPLY=($(compgen -f -- "$cur"))
            return ;;
        -s|--size|-m|--margin|--scale|--dpi|-j|--jobs|-v|--symversion|--mask|--symbols)
            return ;;
    esac

    if [[ $cur == -* ]]; then
        COMPREPLY=($(compgen -W "-i --input -l --level -s --size -o --output -t --format
            -m --margin --scale --dark --light --dpi -j --jobs --optimize --eci --verify
            --exact -v --symversion --strict-version --mask --boost -8 --8bit --kanji --hanzi
            -M --micro -S --structured --symbols --kind-color --shape --logo
            --info --encoding --batch --force -h --help --version" -- "$cur"))
    fi
}
complete -o filenames -o bashdefault -F _xilaixia_qr xilaixia-qr
