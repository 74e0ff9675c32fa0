# fish completion for clinavex: the commands, the calculators and their
# KEY= words, the charts, the topic, sheet and body-system names, drug names
# and the options, as the bash completion offers them. Installed in
# share/fish/vendor_completions.d.

# The words typed after the program that are neither options nor their
# values: the command first, then its own words.
function __clinavex_words
    set -l skip 0
    for word in (commandline -opc)[2..-1]
        if test $skip = 1
            set skip 0
            continue
        end
        switch $word
            case --data-dir --png --pdf --printer --page --name --from --to --birth --restrictions --reason --clinician --practice --weight --egfr --ph --paco2
                set skip 1
            case '-*'
            case '*'
                echo $word
        end
    end
end

# True when the command is one of the arguments (none: no command yet).
function __clinavex_command
    set -l words (__clinavex_words)
    if test (count $argv) -eq 0
        test (count $words) -eq 0
    else
        contains -- "$words[1]" $argv
    end
end

# True when the command has no word of its own yet.
function __clinavex_first_word
    test (count (__clinavex_words)) -eq 1
end

# The names of one kind as the program itself lists them (clinavex names KIND).
function __clinavex_names --argument-names kind
    set -l program (commandline -opc)[1]
    $program names $kind 2>/dev/null
end

# The KEY= words of the calculator being answered.
function __clinavex_calc_keys
    set -l keys
    switch (__clinavex_words)[2]
        case apache
            set keys name unit age temp map hr rr abg fio2 pao2 paco2 ph hco3 na k creatinine arf hct wbc eye verbal motor chronic postop
        case crcl
            set keys age sex weight creatinine height
        case gent
            set keys age sex weight creatinine height
        case egfr
            set keys sex age creatinine height
        case anion-gap
            set keys na hco3 cl albumin
        case peds-iv
            set keys weight deficit bolus
        case cardiac-risk
            set keys age sex chol sbp smokes diabetic
        case bmi
            set keys weight height target
        case bsa
            set keys weight height dose_per_m2 adult_dose
        case osmolality
            set keys na glucose bun measured
        case blood-gas
            set keys ph paco2 hco3
        case family-apgar
            set keys adaptation partnership growth affection resolve
        case aminophylline
            set keys weight age smokes heart_failure liver_disease level height sex
        case prevent
            set keys sex age chol hdl sbp bmi egfr creatinine bp_meds statin smokes diabetic
        case cha2ds2-vasc
            set keys age sex chf hypertension diabetes stroke vascular
        case has-bled
            set keys hypertension renal liver stroke bleeding labile age drugs alcohol
        case wells-dvt
            set keys cancer paralysis bedridden tenderness leg calf pitting collaterals previous alternative
        case wells-pe
            set keys dvt alternative hr immobilised previous haemoptysis cancer
        case perc
            set keys age hr sao2 haemoptysis oestrogen previous leg surgery
        case curb-65
            set keys confusion urea rr sbp dbp age
        case centor
            set keys age fever exudate nodes cough
        case phq9
            set keys q1 q2 q3 q4 q5 q6 q7 q8 q9
        case gad7
            set keys q1 q2 q3 q4 q5 q6 q7
        case audit-c
            set keys sex q1 q2 q3
        case qtc
            set keys qt hr rr baseline
        case corrected-calcium
            set keys calcium albumin
        case corrected-sodium
            set keys na glucose
        case fib4
            set keys age ast alt platelets
        case child-pugh
            set keys bilirubin albumin inr ascites encephalopathy
        case pregnancy-dates
            set keys lmp cycle on scan scan_weeks scan_days
        case mme
            set keys codeine fentanyl hydrocodone hydromorphone methadone morphine oxycodone oxymorphone tapentadol tramadol buprenorphine
        case steroid
            set keys drug dose
    end
    printf '%s=\n' $keys
end

set -l commands interactions calc chart topics topic antibiotics sheets sheet off-work prevention dose translate search help
set -l calculators apache crcl gent egfr anion-gap peds-iv cardiac-risk prevent bmi bsa osmolality blood-gas family-apgar aminophylline cha2ds2-vasc has-bled wells-dvt wells-pe perc curb-65 centor phq9 gad7 audit-c qtc corrected-calcium corrected-sodium fib4 child-pugh pregnancy-dates mme steroid
set -l colour_values 'auto always never'

complete -c clinavex -f

# Before a command: the commands and the program's options.
complete -c clinavex -n '__clinavex_command' -a "$commands"
complete -c clinavex -n '__clinavex_command' -l mono -d 'Monochrome display'
complete -c clinavex -n '__clinavex_command' -l data-dir -r -F -d 'The risk tables directory'
complete -c clinavex -n '__clinavex_command' -l printer -r -a cups -d 'Where sheets print'
complete -c clinavex -n '__clinavex_command' -s V -l version -d 'The version'
complete -c clinavex -n '__clinavex_command chart topic; or __clinavex_command' -l color -x -a "$colour_values" -d 'Colours'
complete -c clinavex -n '__clinavex_command chart topic; or __clinavex_command' -l no-color -d 'No colours'
complete -c clinavex -s h -l help -d 'Usage'

complete -c clinavex -n '__clinavex_command calc; and __clinavex_first_word' -a "$calculators"
complete -c clinavex -n '__clinavex_command calc; and not __clinavex_first_word' -a '(__clinavex_calc_keys)'
complete -c clinavex -n '__clinavex_command calc interactions prevention dose translate search topics antibiotics' -l json -d 'Machine-readable output'

complete -c clinavex -n '__clinavex_command chart; and __clinavex_first_word' -a 'acid-base acetaminophen'
complete -c clinavex -n '__clinavex_command chart' -l png -r -F -d 'Write a PNG file'
complete -c clinavex -n '__clinavex_command chart' -l ph -x -d 'pH of a blood gas to mark'
complete -c clinavex -n '__clinavex_command chart' -l paco2 -x -d 'pCO2 of that blood gas'

complete -c clinavex -n '__clinavex_command interactions' -a '(__clinavex_names drugs)'
complete -c clinavex -n '__clinavex_command interactions' -l table -d 'Every entry of the tables'

complete -c clinavex -n '__clinavex_command topic; and __clinavex_first_word' -a '(__clinavex_names topics)'
complete -c clinavex -n '__clinavex_command topic' -l page -x -d 'The page to print'
complete -c clinavex -n '__clinavex_command topic' -l all -d 'Every content page'

complete -c clinavex -n '__clinavex_command sheet; and __clinavex_first_word' -a '(__clinavex_names sheets)'
complete -c clinavex -n '__clinavex_command sheet off-work' -l printer -r -a cups -d 'Where it prints'
complete -c clinavex -n '__clinavex_command sheet off-work' -l pdf -r -F -d 'Write it as a PDF'

complete -c clinavex -n '__clinavex_command off-work' -l name -x -d "The patient's name"
complete -c clinavex -n '__clinavex_command off-work' -l from -x -a today -d 'The first day off'
complete -c clinavex -n '__clinavex_command off-work' -l to -x -a 'today review' -d 'The last day off'
complete -c clinavex -n '__clinavex_command off-work' -l birth -x -d "The patient's date of birth"
complete -c clinavex -n '__clinavex_command off-work' -l restrictions -x -d 'Fit for work with these restrictions'
complete -c clinavex -n '__clinavex_command off-work' -l reason -x -d 'The reason'
complete -c clinavex -n '__clinavex_command off-work' -l clinician -x -d "The clinician's name"
complete -c clinavex -n '__clinavex_command off-work' -l practice -x -d "The practice's name"

complete -c clinavex -n '__clinavex_command prevention' -a 'age= sex= smoker= pack_years= quit_years= pregnant= sexually_active= bmi= cvd_risk= ascvd_risk= infection_risk= brca_history= fracture_risk= fall_risk='

complete -c clinavex -n '__clinavex_command dose; and __clinavex_first_word' -a '(__clinavex_names drugs)'
complete -c clinavex -n '__clinavex_command dose' -l weight -x -d "A child's weight, kg"
complete -c clinavex -n '__clinavex_command dose' -l egfr -x -d 'Kidney function, ml/min'
complete -c clinavex -n '__clinavex_command dose translate' -l list -d 'Every entry'

complete -c clinavex -n '__clinavex_command antibiotics; and __clinavex_first_word' -a '(__clinavex_names systems)'

complete -c clinavex -n '__clinavex_command help; and __clinavex_first_word' -a "$commands"
