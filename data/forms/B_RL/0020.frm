% Fixed tubesheet, VIII-2 4.18.8.4 step 5, configuration a: gammab = 0.


 Configuration a: gammab = {
