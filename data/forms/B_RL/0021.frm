% Fixed tubesheet, VIII-2 4.18.8.4 step 5, configurations b, c, d:
% gammab = (Gc - C)/Do (eq. 90), (Gc - G1)/Do (eq. 91), (Gc - Gs)/Do (92).


 Configuration {: gammab = {              (eq. 4.18.{
   = ({           - {           )/{           = {
